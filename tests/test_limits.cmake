# The limits every test of every lane runs under. A time limit, so that a
# window nobody closes fails one test instead of hanging the lane; and one
# lock for the tests that use the clipboard, which every process of a Wine
# session shares, so that `ctest -j` never runs two of them at once (the
# native lane's stand-in clipboard is per process, and takes the same rule).

# The slowest test takes about 35 s on a loaded 2-core machine (the first
# case under Wine, which starts the Wine session): 300 s is far above it.
set(TEST_TIMEOUT 300)

# test_limit_properties(VAR USES_CLIPBOARD): VAR is set to the test
# properties of those limits, for gtest_discover_tests(... PROPERTIES ${VAR}).
function(test_limit_properties var uses_clipboard)
  set(properties TIMEOUT ${TEST_TIMEOUT})
  if(uses_clipboard)
    list(APPEND properties RESOURCE_LOCK clipboard)
  endif()
  set(${var} ${properties} PARENT_SCOPE)
endfunction()

# limit_tests([CLIPBOARD] TEST...): the same limits for tests made by add_test.
function(limit_tests)
  cmake_parse_arguments(L "CLIPBOARD" "" "" ${ARGN})
  test_limit_properties(properties ${L_CLIPBOARD})
  set_tests_properties(${L_UNPARSED_ARGUMENTS} PROPERTIES ${properties})
endfunction()
