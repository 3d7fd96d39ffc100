# Shared compile settings and the helpers every folder uses to declare its target.
add_library(vg_options INTERFACE)
target_compile_options(vg_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VG_WERROR)
  target_compile_options(vg_options INTERFACE -Werror)
endif()
if(VG_SANITIZE)
  target_compile_options(vg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(vg_options INTERFACE -fsanitize=address,undefined)
endif()
if(VG_FUZZ)
  # Coverage feedback for the fuzz targets comes from all of our code; only they link the fuzzer.
  target_compile_options(vg_options INTERFACE -fsanitize=fuzzer-no-link,address)
  target_link_options(vg_options INTERFACE -fsanitize=address)
endif()
target_compile_definitions(vg_options INTERFACE VG_VERSION="${PROJECT_VERSION}")

# The layers, enforced through include paths: an engine library sees only engine/, a vell library
# engine/ and vell/, a scene effects library engine/ and scene_effects/ (each through a folder of
# links in the build tree); the game and everything above it see the whole tree.
function(vg_layer_root layer)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${root}/${folder})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  add_library(vg_layer_${layer} INTERFACE)
  target_include_directories(vg_layer_${layer} INTERFACE ${root})
endfunction()
vg_layer_root(engine engine)
vg_layer_root(vell engine vell)
vg_layer_root(scene_effects engine scene_effects)
add_library(vg_layer_all INTERFACE)
target_include_directories(vg_layer_all INTERFACE ${PROJECT_SOURCE_DIR})

# The layer of the calling folder.
function(vg_layer_of out)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(path MATCHES "^engine(/|$)")
    set(${out} vg_layer_engine PARENT_SCOPE)
  elseif(path MATCHES "^vell(/|$)")
    set(${out} vg_layer_vell PARENT_SCOPE)
  elseif(path MATCHES "^scene_effects(/|$)")
    set(${out} vg_layer_scene_effects PARENT_SCOPE)
  else()
    set(${out} vg_layer_all PARENT_SCOPE)
  endif()
endfunction()

# The platform layer of a folder: its web/ subfolder builds for the browser only, and the files
# named NATIVE (relative to the folder) for the desktop only.
function(vg_platform_sources out)
  cmake_parse_arguments(ARG "" "" "NATIVE" ${ARGN})
  set(sources ${${out}})
  if(EMSCRIPTEN)
    foreach(file ${ARG_NATIVE})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/web/")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vg_library(name [DEPS libs...] [PACKAGES packages...] [SKIP subfolders...] [NATIVE files...]):
# a static library of every .cpp in the calling folder and its subfolders (except those of the
# skipped subfolders, which are targets of their own, and as vg_platform_sources chooses), seeing the include paths of its folder's layer. The packages
# behind its DEPS (PkgConfig::BULLET, fmt::fmt, recast, ...) are found for it, and PACKAGES names
# any more (see vg_package). A folder whose classes are all header-only yet gives an interface
# library.
function(vg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PACKAGES;SKIP;NATIVE" ${ARGN})
  vg_packages_for(${ARG_DEPS})
  foreach(package ${ARG_PACKAGES})
    vg_package(${package})
  endforeach()
  vg_layer_of(layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(skip ${ARG_SKIP})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${skip}/")
  endforeach()
  vg_platform_sources(sources NATIVE ${ARG_NATIVE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${layer} vg_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${layer} vg_options ${ARG_DEPS})
  endif()
endfunction()

# vg_test(name DIR folder DEPS libs... [SKIP subfolders...] [LABEL label]): one GoogleTest executable
# of every .cpp in tests/<folder>, except those of the skipped subfolders, its tests labelled when
# a label is given (long scenarios, which `ctest -LE` can leave out). Tests reach loopback hosts
# only.
# The discovered tests' properties arrive as one flat list, so each property takes one value.
function(vg_test name)
  cmake_parse_arguments(ARG "" "DIR;LABEL" "DEPS;SKIP" ${ARGN})
  vg_packages_for(${ARG_DEPS} GTest::gtest)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  foreach(skip ${ARG_SKIP})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/${skip}/")
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vg_layer_all ${ARG_DEPS} GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  target_compile_definitions(${name} PRIVATE VG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The discovered tests' properties arrive flattened, so a list value keeps only its first entry:
  # their environment is set afterwards, by vg_test_environment().
  if(ARG_LABEL)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${ARG_LABEL})
  else()
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
  endif()
  set_property(GLOBAL APPEND PROPERTY VG_DISCOVERED_TESTS ${name})
endfunction()

# vg_test_environment(): after every vg_test of the directory, the environment of all their
# discovered tests: no sound device, an off-screen video driver, and HTTP to loopback only.
function(vg_test_environment)
  get_property(names GLOBAL PROPERTY VG_DISCOVERED_TESTS)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/vg_test_environment.cmake")
  set(text "")
  foreach(name ${names})
    string(APPEND text "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES "
                       "ENVIRONMENT \"ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;"
                       "VG_HTTP_HOSTS=loopback\")\nendif()\n")
  endforeach()
  file(WRITE "${script}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# vg_window_test(name DIR folder DEPS libs...): a GoogleTest executable of tests/<folder> that opens
# a window, run as one test under a virtual X server; left out where xvfb-run is missing.
function(vg_window_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  vg_packages_for(${ARG_DEPS} GTest::gtest)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vg_layer_all ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  find_program(VG_XVFB_RUN xvfb-run)
  if(NOT VG_XVFB_RUN)
    message(STATUS "xvfb-run not found: ${name} is not run")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${VG_XVFB_RUN} -a -s "-screen 0 1280x720x24 -nolisten tcp"
                                $<TARGET_FILE:${name}>)
  # Mesa's driver keeps allocations to the end of the process; leaks of our own code show in the
  # headless suites, which run the same code.
  set_tests_properties(${name} PROPERTIES
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;ALSOFT_DRIVERS=null;VG_HTTP_HOSTS=loopback"
                       TIMEOUT 300)
endfunction()
