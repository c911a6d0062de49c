# One test executable per source folder: tests/<folder>/*.cpp, linked to that folder's module.
find_package(GTest REQUIRED)
include(GoogleTest)

get_property(modules GLOBAL PROPERTY HEADSTART_MODULES)
foreach(module ${modules})
  get_property(folders GLOBAL PROPERTY HEADSTART_FOLDERS_${module})
  foreach(folder ${folders})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(sources)
      string(REPLACE "/" "_" name "test_${folder}")
      add_executable(${name} ${sources})
      target_link_libraries(${name} PRIVATE ${module} GTest::gtest GTest::gtest_main GTest::gmock)
      target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "HEADSTART_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endforeach()
endforeach()

# Extra test folders that are not one module (whole-game runs, renderer, tools).
file(GLOB extra_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*/CMakeLists.txt)
foreach(file ${extra_tests})
  get_filename_component(dir ${file} DIRECTORY)
  add_subdirectory(${dir})
endforeach()
