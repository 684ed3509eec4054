# Shared build settings for every target of ours.

function(hexpulse_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
  if(HEXPULSE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(HEXPULSE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HEXPULSE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# Memory kept for reuse (task frames, tween cores, event handler holders) hides a use after free
# from the sanitizers: under them every such block comes from the heap and goes straight back.
if(HEXPULSE_SANITIZE OR HEXPULSE_TSAN)
  add_compile_definitions(HEXPULSE_NO_RECYCLING)
endif()

# hexpulse_engine_module(NAME DEPS dep...)
# One library per engine folder; sources are every .cpp below engine/NAME.
function(hexpulse_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(engine_${name} STATIC ${sources})
  add_library(engine::${name} ALIAS engine_${name})
  target_include_directories(engine_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  hexpulse_warnings(engine_${name})
endfunction()

# hexpulse_test(NAME SOURCES_DIR [TIMEOUT seconds] DEPS dep...)
# One test program per test folder, every .cpp in it, registered with CTest test by test; each
# test may run for TIMEOUT seconds (120 unless told).
function(hexpulse_test name dir)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hexpulse_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  hexpulse_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "HEXPULSE_ASSETS=${HEXPULSE_ASSETS_DIR}" TIMEOUT ${ARG_TIMEOUT})
endfunction()
