# Every third-party library comes from Debian packages installed by scripts/setup.sh. A folder
# asks for the packages its target uses, by name:
#   vg_library(engine_physics DEPS engine_core PkgConfig::BULLET PACKAGES Bullet)
# or vg_package(Bullet) before using the target; asking twice is harmless. Imported targets are
# global, so that whoever links a library also sees what it links.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)

function(vg_package name)
  if(name STREQUAL "Bullet")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
  elseif(name STREQUAL "OpenAL")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET GLOBAL openal)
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
