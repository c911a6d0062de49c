# The game's entry points: headless and desktop on the desktop toolchain, the page in the browser build.

# What every entry point shares: loading the game, the asset check, the play session under autoplay.
headstart_module(headstart_app FOLDERS app/common DEPS autoplay game engine)
target_compile_definitions(headstart_app PRIVATE HEADSTART_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")

# The headless runner is a desktop tool; the browser build has its own page and entry point.
if(NOT EMSCRIPTEN)
  file(GLOB headless_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/headless/*.cpp)
  add_executable(headstart ${headless_sources})
  target_link_libraries(headstart PRIVATE headstart_app)
endif()

# The renderer and the desktop window.
include(${PROJECT_SOURCE_DIR}/cmake/Gfx.cmake)

# The browser build.
include(${PROJECT_SOURCE_DIR}/cmake/Web.cmake)
