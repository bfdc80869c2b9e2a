# How the project declares its libraries, programs and tests. Sources are found by folder, so adding a file needs no edit.

find_package(GTest REQUIRED)
include(GoogleTest)

# The headers nearly every file uses are compiled once and shared by all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(vorn_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# vorn_library(<name> [EXCLUDE <regex>] [LINK <library>...]): every source below the current folder.
function(vorn_library name)
    cmake_parse_arguments(ARG "" EXCLUDE LINK ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    vorn_configure(${name})
endfunction()

# vorn_program(<name> SOURCES <file>... LINK <library>...): an executable in bin/, with the assets beside it.
function(vorn_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    if(VORN_SANITIZE MATCHES address)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/leak_check.cpp)
    endif()
    add_dependencies(${name} assets)
    vorn_configure(${name})
endfunction()

# vorn_tests(<name> LINK <library>...): the GoogleTest program test-<name>, from every source below the current folder.
function(vorn_tests name)
    cmake_parse_arguments(ARG "" "" LINK ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    vorn_program(test-${name} SOURCES ${sources} LINK ${ARG_LINK} gmock gtest_main gtest)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
