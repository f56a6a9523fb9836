# One precompiled header serves the layers and the programs.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <ranges> <span> <string> <unordered_map> <utility> <vector> <fmt/format.h>)

# add_layer(<target> <folder under src> <what it may use>...)
# A layer's include path holds a link to its own folder and nothing else, so it cannot include a layer above it.
function(add_layer target folder)
    set(include_root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH above)
    file(MAKE_DIRECTORY ${include_root}/${above})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A program finds the rendered assets beside itself.
function(add_program target)
    add_executable(${target} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    add_dependencies(${target} assets)
endfunction()
