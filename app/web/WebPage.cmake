# The browser build of the game: index.html with its .js and .wasm, the content (with what the
# desktop tools made of it, VG_WEB_TOOLS_DIR: sounds, models, icons, light maps) packed into index.data, and a favicon drawn here.
set(VG_WEB_TOOLS_DIR "" CACHE PATH "A native build tree whose tools made the content (web-tools)")
set(made ${VG_WEB_TOOLS_DIR}/content)
foreach(folder audio meshes icons textures)
  if(NOT IS_DIRECTORY ${made}/${folder})
    message(FATAL_ERROR "${made}/${folder} is missing: build the web-tools preset first")
  endif()
endforeach()
find_file(VG_WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The page's files alone in one folder, which is all a static server needs.
set(VG_WEB_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set_target_properties(game_app PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                          RUNTIME_OUTPUT_DIRECTORY ${VG_WEB_PAGE_DIR})
set(page ${CMAKE_CURRENT_SOURCE_DIR}/web)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*
     ${made}/audio/*.wav ${made}/meshes/* ${made}/icons/* ${made}/textures/*)
target_link_options(game_app PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -lopenal -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=FS
  --shell-file ${page}/shell.html --pre-js ${page}/pre.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${made}/audio@/content/audio"
  "SHELL:--preload-file ${made}/meshes@/content/meshes"
  "SHELL:--preload-file ${made}/icons@/content/icons"
  "SHELL:--preload-file ${made}/textures@/content/textures"
  "SHELL:--preload-file ${VG_WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--exclude-file *.stamp")
set_property(TARGET game_app APPEND PROPERTY LINK_DEPENDS ${page}/shell.html ${page}/pre.js
             ${content_files})

# The page's icon, drawn from its recipe when the page is built, so that a load asks for nothing
# the server does not have.
find_program(VG_RSVG_CONVERT rsvg-convert REQUIRED)
set(favicon ${VG_WEB_PAGE_DIR}/favicon.png)
add_custom_command(OUTPUT ${favicon}
                   COMMAND ${VG_RSVG_CONVERT} -w 64 -h 64 ${page}/favicon.svg -o ${favicon}
                   DEPENDS ${page}/favicon.svg COMMENT "Drawing the page's icon")
add_custom_target(web_favicon ALL DEPENDS ${favicon})
add_dependencies(game_app web_favicon)

add_library(vg_web_libc_gaps STATIC ${PROJECT_SOURCE_DIR}/cmake/web/libc_gaps.cpp)
target_link_libraries(game_app PRIVATE vg_web_libc_gaps)
