# Registers a GoogleTest program with ctest. Under Wine a program that dies of
# a crash can still exit with 0, so there a run passes only when GoogleTest
# printed its summary and no failure.
function(orvex_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "WORKING_DIRECTORY" "")
  if(ARG_WORKING_DIRECTORY)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set_tests_properties(${target} PROPERTIES
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
      FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  endif()
endfunction()
