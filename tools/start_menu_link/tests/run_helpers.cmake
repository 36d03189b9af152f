# The programs that scripts/run.sh runs the tool with, and the lnkinfo check
# too: the printer of a link's location and the runner that shows a child's
# full exit status.
add_library(start_menu_link_child_process STATIC process.cpp)
target_include_directories(start_menu_link_child_process PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(start_menu_link_child_process PRIVATE orvex_warnings)

add_executable(run_with_exit_status run_with_exit_status.cpp)
target_link_libraries(run_with_exit_status PRIVATE start_menu_link_child_process shell32 orvex_warnings)
add_executable(link_location link_location.cpp)
target_link_libraries(link_location PRIVATE start_menu_link_core orvex_warnings)
