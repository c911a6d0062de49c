# headstart_module(NAME FOLDERS dir... DEPS lib...)
# One library from the .cpp files of the given folders; header-only folders give an interface library.
function(headstart_module name)
  cmake_parse_arguments(M "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder ${M_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} headstart_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} headstart_options)
  endif()
  set_property(GLOBAL APPEND PROPERTY HEADSTART_MODULES ${name})
  set_property(GLOBAL PROPERTY HEADSTART_FOLDERS_${name} "${M_FOLDERS}")
endfunction()

add_library(headstart_options INTERFACE)
# Every file sees the same glm: vectors with x/y/z/w only.
target_compile_definitions(headstart_options INTERFACE GLM_FORCE_XYZW_ONLY HEADSTART_SIMD=$<BOOL:${HEADSTART_SIMD}>)
# The warnings the whole tree is clean of. Not yet: -Wshadow (the name generators' `info` hides the one of
# INSTANTIATE_TEST_SUITE_P in some twenty tests), -Wold-style-cast, -Wdouble-promotion, -Wuseless-cast; and
# not -Wnull-dereference, which GCC at -O3 raises on paths the code never takes.
target_compile_options(headstart_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers
  -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Wextra-semi -Wcast-qual -Wformat=2
  -Wimplicit-fallthrough -Wmismatched-tags)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(headstart_options INTERFACE -Wduplicated-cond -Wduplicated-branches -Wlogical-op)
else()
  # Clang counts the semicolon after EM_JS(...) as one C++98 would refuse.
  target_compile_options(headstart_options INTERFACE -Wno-c++98-compat-extra-semi)
endif()
# No fused multiply-adds: a contracted a * b + c rounds once instead of twice, so a build for a target with
# them (ARM, x86 with -march) and an unoptimised one would play different games. The golden traces
# (tests/trace) hold every build to the same bits.
target_compile_options(headstart_options INTERFACE -ffp-contract=off)
if(HEADSTART_WERROR)
  target_compile_options(headstart_options INTERFACE -Werror)
endif()
# GCC 12 from -O2 on takes a literal joined to a string ("+" + text) for an overlapping copy inside libstdc++
# (GCC bug 105329): a false alarm in every optimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(headstart_options INTERFACE -Wno-restrict)
endif()
if(HEADSTART_SANITIZE)
  target_compile_options(headstart_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(headstart_options INTERFACE -fsanitize=address,undefined)
endif()
if(EMSCRIPTEN)
  # Experimental coroutines are the only kind this toolchain's library has. Its clang lowers a coroutine's
  # hand-over to the next one (an awaiter returning a handle) as a tail call, which WebAssembly needs
  # the tail-call feature for (every current browser has it). Exceptions are WebAssembly's own: with
  # emscripten's JavaScript exceptions every call that may throw under a handler or a destructor goes out
  # to JavaScript and back, about a fifth of a frame's time. SIMD (older in browsers than tail calls) makes
  # the physics' four-lane vectors single instructions, with the same results lane by lane.
  target_compile_options(headstart_options INTERFACE -fwasm-exceptions -mtail-call -msimd128
    -Wno-deprecated-experimental-coroutine -Wno-deprecated)
  target_link_options(headstart_options INTERFACE -fwasm-exceptions -mtail-call -msimd128)
  # The libraries' headers are system headers here as on the desktop: their warnings are not ours.
  target_include_directories(headstart_options SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web-include)
else()
  find_package(nlohmann_json REQUIRED)
  find_package(glm REQUIRED)
  target_link_libraries(headstart_options INTERFACE nlohmann_json::nlohmann_json glm::glm)
endif()
