# The executable's image and resources, read by an independent PE reader.
add_test(NAME image_check
         COMMAND ${START_MENU_LINK_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/check_image.py
                 --image $<TARGET_FILE:start_menu_link>
                 --icon ${START_MENU_LINK_ICON}
                 --version ${START_MENU_LINK_VERSION})

# Started with no options, the tool does nothing, says nothing and exits with 0.
add_test(NAME image_silent_start COMMAND start_menu_link)
set_tests_properties(image_silent_start PROPERTIES FAIL_REGULAR_EXPRESSION ".")

# The cookie that the checked code compares, in a program whose loader does not seed it.
add_executable(stack_cookie_tests stack_cookie_test.cpp)
target_compile_options(stack_cookie_tests PRIVATE -fstack-protector-strong)
target_link_libraries(stack_cookie_tests PRIVATE start_menu_link_stack_cookie orvex_warnings GTest::gtest_main)
orvex_add_gtest(stack_cookie_tests)
