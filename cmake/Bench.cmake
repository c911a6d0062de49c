# One benchmark executable per bench/*.cpp, linked to the engine and Google Benchmark (HEADSTART_BENCH=ON).
# The benchmarks that run a peer library side by side link it too (Bullet: Debian's libbullet-dev, bench only).
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

set(bullet_benches contacts_bench)
# The benchmarks that load the whole game (app/common) and play it under the autoplay driver.
set(game_benches level_bench)

# The benchmark that draws in the desktop window: the window's sources beside the game (skipped without GLFW).
set(window_benches window_frame_bench)

file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
if(NOT TARGET headstart_desktop)
  list(FILTER bench_sources EXCLUDE REGEX "window_frame_bench\\.cpp$")
endif()
foreach(source ${bench_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE engine benchmark::benchmark benchmark::benchmark_main)
  if(name IN_LIST bullet_benches)
    target_link_libraries(${name} PRIVATE PkgConfig::BULLET)
  endif()
  if(name IN_LIST game_benches OR name IN_LIST window_benches)
    target_link_libraries(${name} PRIVATE headstart_app autoplay)
  endif()
  if(name IN_LIST window_benches)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/app/desktop/DesktopWindow.cpp
      ${PROJECT_SOURCE_DIR}/app/desktop/WindowState.cpp)
    target_link_libraries(${name} PRIVATE gfx PkgConfig::HEADSTART_GLFW)
  endif()
endforeach()
