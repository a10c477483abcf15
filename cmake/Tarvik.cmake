# Shared build helpers.

# The checks of a sanitized build: AddressSanitizer and UndefinedBehaviorSanitizer, stopping at
# the first finding. The fuzz build adds libFuzzer's instrumentation to the same flags.
set(TARVIK_SANITIZER_COMPILE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                                   -fno-sanitize-recover=undefined)
set(TARVIK_SANITIZER_LINK_FLAGS -fsanitize=address,undefined)
# The game's libraries in a sanitized build: AddressSanitizer's usual level, which keeps every
# access it checks. The suites spend most of their time in this code, while their own files,
# most of the compile time, stay unoptimised.
set(TARVIK_SANITIZED_LIBRARY_OPTIMIZATION -O1)

# Every target of the calling folder and below gets the sanitizer checks.
macro(tarvik_sanitize_folder)
  add_compile_options(${TARVIK_SANITIZER_COMPILE_FLAGS})
  add_link_options(${TARVIK_SANITIZER_LINK_FLAGS})
endmacro()

# One target built with the checks although its folder is not (a tool's code tested in a
# sanitized build); whoever links it links the runtime too.
function(tarvik_sanitize_target target)
  target_compile_options(${target} PRIVATE ${TARVIK_SANITIZER_COMPILE_FLAGS})
  target_link_options(${target} INTERFACE ${TARVIK_SANITIZER_LINK_FLAGS})
endfunction()

# Warnings as errors for our own code.
function(tarvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# A static library made of every .cpp file of a folder (new files are picked up on the next build).
function(tarvik_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tarvik_warnings(${target})
endfunction()

# Headers that most files of a target include, parsed once for the target rather than once per
# file. Not behind a compiler cache: it caches whole files already, and would need extra settings
# to cache through a precompiled header.
function(tarvik_precompile_headers target)
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# A GoogleTest executable made of every .cpp file of a test folder, registered with ctest as one
# test per GoogleTest suite (cmake/TestSuites.cmake, run by ctest). Its main
# (tests/support/TestMain.cpp) runs it with HOME in a fresh temporary folder.
function(tarvik_test_suite target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} test_main GTest::gtest GTest::gmock)
  tarvik_warnings(${target})
  # The suites' files compile in batches of eight, so the test framework's and the game's
  # headers are read once per batch. A fixture in a file's anonymous namespace is no fault there.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # Every suite, and only the suites: what a tree built just to run the tests builds.
  if(NOT TARGET test_suites)
    add_custom_target(test_suites)
  endif()
  add_dependencies(test_suites ${target})
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${suites} CONTENT
"set(TARVIK_SUITE_EXE [==[$<TARGET_FILE:${target}>]==])
set(TARVIK_SUITE_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites})
endfunction()

# The build-time tools of the calling folder run during the build: they are built without the
# sanitizers, which would only slow generation down.
function(tarvik_tool_folder_without_sanitizers)
  foreach(kind COMPILE_OPTIONS LINK_OPTIONS)
    get_directory_property(options ${kind})
    list(FILTER options EXCLUDE REGEX "sanitize|omit-frame-pointer")
    set_directory_properties(PROPERTIES ${kind} "${options}")
  endforeach()
endfunction()
