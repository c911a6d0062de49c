# One test executable per module: the tests in tests/<folder> of each of its folders.
find_package(GTest REQUIRED)
include(GoogleTest)

get_property(modules GLOBAL PROPERTY HEADSTART_MODULES)
foreach(module ${modules})
  get_property(folders GLOBAL PROPERTY HEADSTART_FOLDERS_${module})
  set(sources "")
  foreach(folder ${folders})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_executable(test_${module} ${sources})
    target_link_libraries(test_${module} PRIVATE ${module} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${module} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(test_${module} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "HEADSTART_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endforeach()

# Extra test folders that are not one module (whole-game runs, renderer, tools).
file(GLOB extra_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*/CMakeLists.txt)
foreach(file ${extra_tests})
  get_filename_component(dir ${file} DIRECTORY)
  add_subdirectory(${dir})
endforeach()
