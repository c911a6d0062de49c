# The GLES3/WebGL2 renderer (gfx) and the desktop window app. Outside the browser both need the GLES and GLFW
# development files (scripts/setup installs them); configuring fails without them.
if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HEADSTART_GLES REQUIRED IMPORTED_TARGET glesv2)
  pkg_check_modules(HEADSTART_GLFW REQUIRED IMPORTED_TARGET glfw3)
endif()

file(GLOB gfx_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gfx/*.cpp)
add_library(gfx STATIC ${gfx_sources})
target_include_directories(gfx PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(gfx PUBLIC engine_base engine_render engine_spline engine_camera engine_ui headstart_options)

if(NOT EMSCRIPTEN)
  target_link_libraries(gfx PUBLIC PkgConfig::HEADSTART_GLES)
  file(GLOB desktop_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/desktop/*.cpp)
  add_executable(headstart_desktop ${desktop_sources})
  target_link_libraries(headstart_desktop PRIVATE headstart_app gfx PkgConfig::HEADSTART_GLFW)
endif()
