# The browser build (preset web): build/web/site/ is the whole site to serve, the game (headstart.js, .wasm,
# .data with the packed assets and font) and the page around it (app/web/page/), with a service worker whose
# cache version is a hash of the build's files.
if(NOT EMSCRIPTEN)
  return()
endif()

set(web_site ${CMAKE_BINARY_DIR}/site)
set(web_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*.cpp)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

# The data package's files, packed tight (tools/web/pack_data.py): JSON without spaces, the Ogg sounds only, the
# font cut to the glyphs the atlas bakes.
set(web_pack ${CMAKE_BINARY_DIR}/pack)
add_custom_command(OUTPUT ${web_pack}/packed
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/pack_data.py ${PROJECT_SOURCE_DIR}/assets ${web_font} ${web_pack}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_pack}/packed
  DEPENDS ${web_assets} ${web_font} ${PROJECT_SOURCE_DIR}/tools/web/pack_data.py
  COMMENT "Packing the browser build's data in ${web_pack}")
add_custom_target(headstart_web_data DEPENDS ${web_pack}/packed)

add_executable(headstart_web ${web_sources})
set_target_properties(headstart_web PROPERTIES OUTPUT_NAME headstart SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${web_site} LINK_DEPENDS ${web_pack}/packed)
add_dependencies(headstart_web headstart_web_data)
target_link_libraries(headstart_web PRIVATE headstart_app gfx soundgen_bank)
target_link_options(headstart_web PRIVATE
  # The linker's own passes at their fullest: the wasm's and the glue's dead code goes.
  -O3
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  # The smaller allocator: a steady frame allocates nothing, so its speed shows only in loading.
  -sMALLOC=emmalloc
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "SHELL:--preload-file ${web_pack}/assets@/assets"
  "SHELL:--preload-file ${web_pack}/fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The glue's local names shortened (tools/web/minify.mjs): a sixth of its download.
add_custom_command(TARGET headstart_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs node ${PROJECT_SOURCE_DIR}/tools/web/minify.mjs
    ${web_site}/headstart.js
  VERBATIM)

# The page's files next to the game, and the service worker stamped with this build's version.
file(GLOB_RECURSE web_page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/page/*)
add_custom_command(OUTPUT ${web_site}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_SOURCE_DIR}/app/web/page -DSITE=${web_site}
    -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS headstart_web ${web_page} ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  COMMENT "Laying out the browser site in ${web_site}")
add_custom_target(headstart_site ALL DEPENDS ${web_site}/sw.js)
