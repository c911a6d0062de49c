# Command-line tools that make the game's assets; they run on the developer's machine, not in the browser.
# The sound generator's synth and sound bank are a library of their own: the browser build makes the sounds at
# its start from them instead of downloading them.
file(GLOB soundgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/soundgen/*.cpp)
list(REMOVE_ITEM soundgen_sources ${PROJECT_SOURCE_DIR}/tools/soundgen/main.cpp)
add_library(soundgen_bank STATIC ${soundgen_sources})
target_include_directories(soundgen_bank PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(soundgen_bank PUBLIC engine_audio headstart_options)

if(EMSCRIPTEN)
  return()
endif()

add_executable(soundgen ${PROJECT_SOURCE_DIR}/tools/soundgen/main.cpp)
target_link_libraries(soundgen PRIVATE soundgen_bank)
