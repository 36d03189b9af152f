# Registers a GoogleTest program with ctest, judged by gtest-verdict.sh: a
# run passes only on exit status 0 with tests that passed and none that failed
# or skipped, since under Wine a crashed program can still exit with 0, and a
# program can exit with 0 having run no test at all.
function(orvex_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "WORKING_DIRECTORY" "")
  set(command /bin/sh "${PROJECT_SOURCE_DIR}/cmake/gtest-verdict.sh" ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:${target}>)
  if(ARG_WORKING_DIRECTORY)
    add_test(NAME ${target} COMMAND ${command} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  else()
    add_test(NAME ${target} COMMAND ${command})
  endif()
endfunction()
