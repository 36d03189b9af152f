# The executable's image and resources, read by an independent PE reader.
add_test(NAME image_check
         COMMAND ${START_MENU_LINK_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/check_image.py
                 --image $<TARGET_FILE:start_menu_link>
                 --map ${START_MENU_LINK_MAP}
                 --nm ${CMAKE_NM}
                 --icon ${START_MENU_LINK_ICON}
                 --version ${START_MENU_LINK_VERSION})

# Started with no options, the tool does nothing, says nothing and exits with 0.
add_test(NAME image_silent_start COMMAND start_menu_link)
set_tests_properties(image_silent_start PROPERTIES FAIL_REGULAR_EXPRESSION ".")

# The stack checks in programs without a load configuration, where no loader
# seeds the cookie. The children overrun a buffer or print their cookie; the
# stand-ins linked into some of them take the place of the platform's answers.
function(add_stack_check_child name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orvex_stack_protection start_menu_link_stack_cookie orvex_warnings)
endfunction()
add_stack_check_child(stack_overrun stack_overrun.cpp)
add_stack_check_child(stack_overrun_without_fast_fail stack_overrun.cpp no_fast_fail.c)
add_stack_check_child(stack_cookie_without_random print_stack_cookie.cpp no_random_stack_cookie.c)

add_executable(stack_check_tests stack_cookie_test.cpp stack_check_failure_test.cpp)
target_compile_definitions(stack_check_tests PRIVATE
  STACK_OVERRUN_EXE="$<TARGET_FILE_NAME:stack_overrun>"
  STACK_OVERRUN_WITHOUT_FAST_FAIL_EXE="$<TARGET_FILE_NAME:stack_overrun_without_fast_fail>"
  STACK_COOKIE_WITHOUT_RANDOM_EXE="$<TARGET_FILE_NAME:stack_cookie_without_random>")
target_link_libraries(stack_check_tests PRIVATE
  orvex_stack_protection start_menu_link_stack_cookie start_menu_link_test_support orvex_warnings GTest::gtest_main)
add_dependencies(stack_check_tests stack_overrun stack_overrun_without_fast_fail stack_cookie_without_random)
orvex_add_gtest(stack_check_tests WORKING_DIRECTORY $<TARGET_FILE_DIR:stack_overrun>)
