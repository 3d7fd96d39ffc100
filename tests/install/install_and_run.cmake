# Installs the build under a fresh prefix and starts the installed game headless from a directory
# that holds no content: it must find its own and run.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P install_and_run.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${WORK_DIR}/data)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
if(EXISTS ${WORK_DIR}/prefix/bin/game.content)
  message(FATAL_ERROR "the source-tree note was installed")
endif()
execute_process(COMMAND ${WORK_DIR}/prefix/bin/game --headless --frames 30 --log-level info
                        --data-dir ${WORK_DIR}/data
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${ran}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${WORK_DIR}/prefix/bin/game --headless --validate-content
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere RESULT_VARIABLE valid OUTPUT_VARIABLE out)
if(NOT valid EQUAL 0 OR NOT out MATCHES "share/vell-game/content")
  message(FATAL_ERROR "the installed game did not validate its installed content:\n${out}")
endif()
