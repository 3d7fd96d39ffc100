# The same package names as on the desktop, for the browser build: Bullet and Recast/Detour come
# (and zlib) from the folder scripts/setup-web.sh builds (VG_WEB_DEPS_DIR); header-only libraries are the
# installed -dev packages' headers, seen through a folder of links so that the host's own system
# headers stay out of sight; what the browser provides (OpenGL ES, OpenAL, fetch) links through
# emscripten's flags. The desktop's window, inspector, sound-file and libcurl libraries have no
# web counterpart: the platform layer's web/ sources stand in for them.
set(VG_WEB_DEPS_DIR "" CACHE PATH "Bullet and Recast built for the web by scripts/setup-web.sh")
if(NOT EXISTS "${VG_WEB_DEPS_DIR}/.done")
  message(FATAL_ERROR "VG_WEB_DEPS_DIR must name the folder scripts/setup-web.sh printed")
endif()

set(VG_WEB_HEADERS ${PROJECT_BINARY_DIR}/web_headers)
foreach(entry nlohmann glm CLI fmt tiny_gltf.h stb/stb_image.h stb/stb_image_write.h
              stb/stb_truetype.h)
  get_filename_component(leaf ${entry} NAME)
  if(NOT EXISTS /usr/include/${entry})
    message(FATAL_ERROR "/usr/include/${entry} is missing: run scripts/setup.sh")
  endif()
  if(NOT EXISTS ${VG_WEB_HEADERS}/${leaf})
    file(MAKE_DIRECTORY ${VG_WEB_HEADERS})
    file(CREATE_LINK /usr/include/${entry} ${VG_WEB_HEADERS}/${leaf} SYMBOLIC)
  endif()
endforeach()

# Code that throws needs exceptions switched on; wasm's own exception handling is not in 3.1.6.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The emscripten libc++ has no <coroutine> yet, only the experimental one: a shim stands in.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
# Nothing may block the page's only thread: sleeps do not compile (see vg_no_blocking.h), which
# the configure step proves on a file that sleeps.
set(VG_WEB_NO_BLOCKING -include ${PROJECT_SOURCE_DIR}/cmake/web/include/vg_no_blocking.h)
add_compile_options(${VG_WEB_NO_BLOCKING})
if(NOT DEFINED VG_WEB_SLEEP_REFUSED)
  set(probe ${PROJECT_BINARY_DIR}/web_probe/sleeps.cpp)
  file(WRITE ${probe} "#include <thread>\nint main() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }\n")
  try_compile(sleep_compiles ${PROJECT_BINARY_DIR}/web_probe/build SOURCES ${probe}
              COMPILE_DEFINITIONS ${VG_WEB_NO_BLOCKING} -I${PROJECT_SOURCE_DIR}/cmake/web/include
              CXX_STANDARD 20)
  # The same file without the header compiles, so the refusal is the header's.
  try_compile(plain_compiles ${PROJECT_BINARY_DIR}/web_probe/plain SOURCES ${probe}
              CXX_STANDARD 20)
  if(sleep_compiles OR NOT plain_compiles)
    message(FATAL_ERROR "The browser build lets a sleep compile: vg_no_blocking.h no longer refuses it")
  endif()
  set(VG_WEB_SLEEP_REFUSED ON CACHE INTERNAL "")
endif()

function(vg_web_interface target)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${VG_WEB_HEADERS} ${ARGN})
  endif()
endfunction()

# The implementations of the single-header libraries, compiled once.
function(vg_web_single_headers)
  if(TARGET vg_web_single_headers)
    return()
  endif()
  add_library(vg_web_single_headers STATIC ${PROJECT_SOURCE_DIR}/cmake/web/single_headers.cpp)
  target_include_directories(vg_web_single_headers SYSTEM PRIVATE ${VG_WEB_HEADERS})
endfunction()

function(vg_web_package name)
  set(deps ${VG_WEB_DEPS_DIR})
  if(name STREQUAL "Bullet")
    vg_web_interface(PkgConfig::BULLET ${deps}/include/bullet)
    target_link_libraries(PkgConfig::BULLET INTERFACE ${deps}/lib/libBulletDynamics.a
                          ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a)
  elseif(name STREQUAL "Recast")
    vg_web_interface(recast ${deps}/include/recastnavigation)
    target_link_libraries(recast INTERFACE ${deps}/lib/libDetourCrowd.a ${deps}/lib/libDetour.a
                          ${deps}/lib/libRecast.a ${deps}/lib/libDebugUtils.a
                          ${deps}/lib/libDetourTileCache.a)
  elseif(name STREQUAL "ZLIB")
    if(NOT TARGET ZLIB::ZLIB)
      # Only the static library, and its headers apart from those of the sysroot.
      add_library(ZLIB::ZLIB INTERFACE IMPORTED GLOBAL)
      target_include_directories(ZLIB::ZLIB SYSTEM INTERFACE ${deps}/include/zlib)
      target_link_libraries(ZLIB::ZLIB INTERFACE ${deps}/lib/libz.a)
    endif()
  elseif(name STREQUAL "OpenAL")
    vg_web_interface(PkgConfig::OPENAL)
    target_link_libraries(PkgConfig::OPENAL INTERFACE -lopenal)
  elseif(name STREQUAL "stb")
    vg_web_single_headers()
    vg_web_interface(PkgConfig::STB)
    target_link_libraries(PkgConfig::STB INTERFACE vg_web_single_headers)
  elseif(name STREQUAL "TinyGLTF")
    vg_web_single_headers()
    vg_web_interface(TinyGLTF::TinyGLTF)
    target_link_libraries(TinyGLTF::TinyGLTF INTERFACE vg_web_single_headers)
  elseif(name STREQUAL "fmt")
    vg_web_interface(fmt::fmt)
    target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
  elseif(name STREQUAL "glm")
    vg_web_interface(glm::glm)
  elseif(name STREQUAL "nlohmann_json")
    vg_web_interface(nlohmann_json::nlohmann_json)
  elseif(name STREQUAL "CLI11")
    vg_web_interface(CLI11::CLI11)
  elseif(name STREQUAL "SDL2")
    vg_web_interface(SDL2::SDL2)
  elseif(name STREQUAL "OpenGL")
    vg_web_interface(OpenGL::GL)
  elseif(name STREQUAL "CURL")
    vg_web_interface(CURL::libcurl)
  elseif(name STREQUAL "Threads")
    vg_web_interface(Threads::Threads)
  elseif(name STREQUAL "SndFile")
    vg_web_interface(PkgConfig::SNDFILE)
  elseif(name STREQUAL "imgui")
    vg_web_interface(PkgConfig::IMGUI)
  else()
    message(FATAL_ERROR "No web build of ${name}")
  endif()
endfunction()
