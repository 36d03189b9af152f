# Stack-buffer checks for the code that goes into the Windows tool. Checked
# code needs a cookie and a failure routine; they are the tool's own
# (start_menu_link_stack_cookie, in tools/start_menu_link/image.cmake), so
# every program that links checked code gets them through this target. The
# host build has no checks.
add_library(orvex_stack_protection INTERFACE)
if(WIN32)
  target_compile_options(orvex_stack_protection INTERFACE -fstack-protector-strong)
  target_link_libraries(orvex_stack_protection INTERFACE $<LINK_ONLY:start_menu_link_stack_cookie>)
endif()
