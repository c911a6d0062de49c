# One benchmark executable per bench/*.cpp, linked to the engine and Google Benchmark (HEADSTART_BENCH=ON).
find_package(benchmark REQUIRED)

file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
foreach(source ${bench_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE engine benchmark::benchmark benchmark::benchmark_main)
endforeach()
