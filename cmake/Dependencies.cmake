# Every third-party library comes from Debian packages installed by scripts/setup.sh, and each is
# found only when a target uses it: vg_library and vg_test find the packages behind their DEPS
# (PkgConfig::BULLET -> Bullet, fmt::fmt -> fmt, recast -> Recast); other targets call
# vg_package(Name) first. Asking twice is harmless. Imported targets are global, so that whoever
# links a library also sees what it links.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
if(EMSCRIPTEN)
  include(WebDependencies)
endif()

function(vg_package name)
  if(EMSCRIPTEN)
    vg_web_package(${name})
  elseif(name STREQUAL "Bullet")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
  elseif(name STREQUAL "OpenAL")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET GLOBAL openal)
  elseif(name STREQUAL "SndFile")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
  elseif(name STREQUAL "imgui")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
  elseif(name STREQUAL "httplib")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
  elseif(name STREQUAL "stb")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(STB REQUIRED IMPORTED_TARGET GLOBAL stb)
  elseif(name STREQUAL "Recast")
    # Recast ships neither a CMake config nor a pkg-config file.
    if(NOT TARGET recast)
      find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
      foreach(lib Recast Detour DetourCrowd DetourTileCache DebugUtils)
        find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
      endforeach()
      add_library(recast INTERFACE)
      target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
      target_link_libraries(recast INTERFACE ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY}
                            ${RECAST_Recast_LIBRARY} ${RECAST_DebugUtils_LIBRARY}
                            ${RECAST_DetourTileCache_LIBRARY})
    endif()
  elseif(name STREQUAL "nlohmann_json")
    find_package(nlohmann_json 3.11 REQUIRED)
  elseif(name STREQUAL "SDL2")
    find_package(SDL2 CONFIG REQUIRED)
  else()
    # Packages whose CMake config or module needs nothing more: fmt, glm, CLI11, OpenGL, CURL,
    # Threads, GTest, benchmark, ...
    find_package(${name} REQUIRED)
  endif()
endfunction()

# The packages behind imported targets named as dependencies; other names are our own targets.
set(VG_PKGCONFIG_PACKAGES BULLET=Bullet OPENAL=OpenAL SNDFILE=SndFile IMGUI=imgui HTTPLIB=httplib STB=stb)
function(vg_packages_for)
  foreach(dep ${ARGN})
    if(dep MATCHES "^PkgConfig::(.+)$")
      # Kept aside: every MATCHES below sets CMAKE_MATCH_1 anew, a failed one to nothing.
      set(key ${CMAKE_MATCH_1})
      foreach(pair ${VG_PKGCONFIG_PACKAGES})
        if(pair MATCHES "^${key}=(.+)$")
          vg_package(${CMAKE_MATCH_1})
        endif()
      endforeach()
    elseif(dep STREQUAL "recast")
      vg_package(Recast)
    elseif(dep MATCHES "^([A-Za-z0-9_]+)::")
      vg_package(${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()
