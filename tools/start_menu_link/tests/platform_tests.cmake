# Link creation, the known-folder lookup and the text
# conversion, on the platform's own calls, with a recording stand-in put
# behind CLSID_ShellLink where the sequence of calls matters.
add_executable(platform_tests
  create_link_test.cpp
  known_folder_path_test.cpp
  platform_identifiers_test.cpp
  utf8_to_wide_test.cpp
)
target_link_libraries(platform_tests PRIVATE start_menu_link_core shell_link_test_doubles orvex_warnings GTest::gtest_main)
orvex_add_gtest(platform_tests)

# The platform's own shell-link object writes the link and reads it back.
add_executable(shell_link_round_trip_tests shell_link_round_trip_test.cpp)
target_link_libraries(shell_link_round_trip_tests PRIVATE start_menu_link_core start_menu_link_test_support orvex_warnings GTest::gtest_main)
orvex_add_gtest(shell_link_round_trip_tests)

# lnkinfo, a reader independent of Wine, reads the same link. A Windows
# program under Wine cannot wait for a Linux one, so the reading is done here.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME shell_link_lnkinfo
    COMMAND /bin/sh "${CMAKE_CURRENT_SOURCE_DIR}/shell_link_lnkinfo_test.sh"
      "${CMAKE_CROSSCOMPILING_EMULATOR}" "${ORVEX_LNKINFO}" "$<TARGET_FILE:shell_link_round_trip_tests>"
      "${CMAKE_CURRENT_BINARY_DIR}/shell_link_lnkinfo")
endif()

# The known-folder lookup against a scripted shell, which the program puts in
# place of shell32's entry.
add_executable(known_folder_path_scripted_shell_tests known_folder_path_scripted_shell_test.cpp)
target_link_libraries(known_folder_path_scripted_shell_tests PRIVATE start_menu_link_core shell_link_test_doubles orvex_warnings GTest::gtest_main)
orvex_add_gtest(known_folder_path_scripted_shell_tests)
