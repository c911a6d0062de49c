# The game's entry points. Each appears once its folder has a main.cpp.
if(EXISTS ${PROJECT_SOURCE_DIR}/app/headless/main.cpp)
  file(GLOB headless_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/headless/*.cpp)
  add_executable(headstart ${headless_sources})
  target_link_libraries(headstart PRIVATE game engine)
endif()

# The renderer and the desktop window.
include(${PROJECT_SOURCE_DIR}/cmake/Gfx.cmake)
