# Shared compile settings and the helpers every folder uses to declare its target.
add_library(vg_options INTERFACE)
target_include_directories(vg_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vg_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VG_WERROR)
  target_compile_options(vg_options INTERFACE -Werror)
endif()
if(VG_SANITIZE)
  target_compile_options(vg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(vg_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(vg_options INTERFACE VG_VERSION="${PROJECT_VERSION}")

# vg_library(name [DEPS libs...]): a static library of every .cpp in the calling folder and its
# subfolders.
# A folder whose classes are all header-only yet gives an interface library.
function(vg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC vg_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vg_options ${ARG_DEPS})
  endif()
endfunction()

# vg_test(name DIR folder DEPS libs...): one GoogleTest executable of every .cpp in tests/<folder>.
function(vg_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen")
endfunction()
