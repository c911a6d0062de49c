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
target_compile_options(headstart_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(HEADSTART_WERROR)
  target_compile_options(headstart_options INTERFACE -Werror)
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
  target_include_directories(headstart_options INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web-include)
else()
  find_package(nlohmann_json REQUIRED)
  find_package(glm REQUIRED)
  target_link_libraries(headstart_options INTERFACE nlohmann_json::nlohmann_json glm::glm)
endif()
