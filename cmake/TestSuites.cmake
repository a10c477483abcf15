# Run by ctest (from a test folder's include file), not by the configure step: lists the tests of
# one GoogleTest executable and registers one ctest test per GoogleTest suite, which runs every
# test of that suite in one process.
#
# One process a suite rather than one a test: a suite's shared set-up (the generated pictures
# drawn, the sounds decoded, a level's pictures read) is paid once, not once per test, which
# matters most under the sanitizers. Suites still run in parallel with each other.
#
# Inputs: TARVIK_SUITE_EXE (the executable), TARVIK_SUITE_DIR (its working folder).

if(NOT EXISTS "${TARVIK_SUITE_EXE}")
  # Not built (a configuration without this suite's target): register a test that says so.
  get_filename_component(missing "${TARVIK_SUITE_EXE}" NAME)
  add_test("${missing}_NOT_BUILT" "${TARVIK_SUITE_EXE}")
  return()
endif()

execute_process(
  COMMAND "${TARVIK_SUITE_EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${TARVIK_SUITE_DIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE listed)
get_filename_component(exe_name "${TARVIK_SUITE_EXE}" NAME)
if(NOT listed EQUAL 0)
  # A test that fails again with the listing's own output, rather than a silently empty suite.
  add_test("${exe_name}_LISTING_FAILED" "${TARVIK_SUITE_EXE}" --gtest_list_tests)
  return()
endif()

# A suite's line starts in the first column and ends with a dot ("Suite." or
# "Instance/Suite." for parameterised tests, possibly followed by a "# TypeParam" comment);
# its tests are the indented lines below it.
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${TARVIK_SUITE_EXE}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${TARVIK_SUITE_DIR}" LABELS
                                               "${exe_name}")
  endif()
endforeach()
