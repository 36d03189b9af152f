# The driver, end to end: the real start_menu_link.exe run as a child process
# under Wine, and run() itself on a thread where COM cannot be initialised.

# Every test that writes into the prefix's all-users Orvex folder holds this
# lock: ctest's resource lock within one ctest, and the file lock against
# another ctest in the same build tree.
set(ORVEX_START_MENU_FOLDER_LOCK orvex_start_menu_folder)
set(ORVEX_START_MENU_FOLDER_LOCK_FILE "${CMAKE_BINARY_DIR}/wine-prefix-orvex-folder.lock")

add_executable(driver_tests driver_test.cpp)
target_compile_definitions(driver_tests PRIVATE START_MENU_LINK_EXE="$<TARGET_FILE_NAME:start_menu_link>")
target_link_libraries(driver_tests PRIVATE start_menu_link_core start_menu_link_test_support orvex_warnings GTest::gtest_main)
add_dependencies(driver_tests start_menu_link)
orvex_add_gtest(driver_tests WORKING_DIRECTORY $<TARGET_FILE_DIR:start_menu_link>)
set_tests_properties(driver_tests PROPERTIES
  RESOURCE_LOCK ${ORVEX_START_MENU_FOLDER_LOCK}
  ENVIRONMENT "ORVEX_WINE_RUN_LOCK=${ORVEX_START_MENU_FOLDER_LOCK_FILE}")

add_executable(driver_com_failure_tests driver_com_failure_test.cpp)
target_link_libraries(driver_com_failure_tests PRIVATE start_menu_link_core start_menu_link_test_support orvex_warnings GTest::gtest_main)
orvex_add_gtest(driver_com_failure_tests)

# An independent reader of the link that a real run writes.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME driver_lnkinfo_check
           COMMAND flock -o ${ORVEX_START_MENU_FOLDER_LOCK_FILE}
                   bash ${CMAKE_CURRENT_SOURCE_DIR}/lnkinfo_check.sh ${CMAKE_CROSSCOMPILING_EMULATOR} ${ORVEX_LNKINFO}
                   $<TARGET_FILE:link_location> $<TARGET_FILE:run_with_exit_status> $<TARGET_FILE:start_menu_link>)
  set_tests_properties(driver_lnkinfo_check PROPERTIES RESOURCE_LOCK ${ORVEX_START_MENU_FOLDER_LOCK})
endif()

# A whole run with the recording stand-in behind CLSID_ShellLink, in process.
add_executable(driver_app_user_model_id_tests driver_app_user_model_id_test.cpp)
target_link_libraries(driver_app_user_model_id_tests PRIVATE start_menu_link_core shell_link_test_doubles orvex_warnings GTest::gtest_main)
orvex_add_gtest(driver_app_user_model_id_tests)
