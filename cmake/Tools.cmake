# Command-line tools that make the game's assets; they run on the developer's machine, not in the browser.
if(EMSCRIPTEN)
  return()
endif()

file(GLOB soundgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(soundgen ${soundgen_sources})
target_link_libraries(soundgen PRIVATE engine_audio)
