# Image settings and resources of start_menu_link.exe.

# Debian's python3: the build scripts need only its standard library, the
# image check also its pefile.
find_program(START_MENU_LINK_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# --- Stack-buffer checks ------------------------------------------------------
# The cookie, its seeding and the failure routine that checked code needs form
# a library of their own, which orvex_stack_protection brings to every program
# linking checked code (tests too), while the load configuration stays in the
# tool alone.
add_library(start_menu_link_stack_cookie STATIC
  image/stack_cookie.c
  image/stack_check_failure.c
  image/fast_fail_available.c
  image/random_stack_cookie.c
)
target_include_directories(start_menu_link_stack_cookie PUBLIC image)
target_link_libraries(start_menu_link_stack_cookie PRIVATE orvex_warnings)

# --- Image settings -------------------------------------------------------------
set(START_MENU_LINK_MAP ${CMAKE_CURRENT_BINARY_DIR}/start_menu_link.map)
# GUI subsystem, so that no console opens, but the run time's start-up for a
# narrow main: mainCRTStartup rather than the WinMain start-up that ld picks
# for GUI images. The remaining settings are stated even where they are ld's
# defaults, so that a different linker cannot change them unnoticed; ld marks
# every x86-64 image large-address-aware and takes no option for it.
target_link_options(start_menu_link PRIVATE
  "LINKER:--subsystem,windows:6.0"
  "LINKER:--entry,mainCRTStartup"
  "LINKER:--major-os-version,6" "LINKER:--minor-os-version,0"
  "LINKER:--major-image-version,0" "LINKER:--minor-image-version,0"
  "LINKER:--dynamicbase" "LINKER:--high-entropy-va" "LINKER:--nxcompat" "LINKER:--tsaware"
  "LINKER:--enable-reloc-section"
  "SHELL:-Xlinker --stack -Xlinker 0x100000,0x1000"
  "SHELL:-Xlinker --heap -Xlinker 0x100000,0x1000"
  # No link time in the header: two builds of one commit are byte-identical.
  "LINKER:--no-insert-timestamp"
  # The image check finds the run time's start-up and TLS callbacks by name here.
  "LINKER:-Map=${START_MENU_LINK_MAP}"
  # No debug information in the shipped image.
  $<$<CONFIG:Release,MinSizeRel>:-s>
)

# An asterisk must reach main unchanged; this is also the run time's default.
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=CRT_noglob.o
  OUTPUT_VARIABLE crt_noglob OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_ABSOLUTE "${crt_noglob}")
  message(FATAL_ERROR "start_menu_link: the C compiler does not know CRT_noglob.o")
endif()
target_sources(start_menu_link PRIVATE ${crt_noglob})

# The load configuration names the cookie and states that Control Flow Guard is
# off; ld neither points the image at it nor leaves the checksum at 0, so the
# image is finished after the link.
target_sources(start_menu_link PRIVATE image/load_config.c)
add_custom_command(TARGET start_menu_link POST_BUILD
  COMMAND ${START_MENU_LINK_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/image/finish_image.py $<TARGET_FILE:start_menu_link>
  VERBATIM)

# --- Resources ---------------------------------------------------------------
set(START_MENU_LINK_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/resources/start_menu_link.manifest)
set(START_MENU_LINK_ICON ${CMAKE_CURRENT_BINARY_DIR}/start_menu_link.ico)
set(START_MENU_LINK_COMPANY "Orvex")
set(START_MENU_LINK_PRODUCT "Orvex Start Menu Link")
set(START_MENU_LINK_COPYRIGHT "Copyright (C) 2026 Orvex")
set(START_MENU_LINK_FILE_NAME "start_menu_link.exe")

# FILEVERSION has four numbers; the ones the project version leaves out are 0.
set(version_numbers)
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_numbers 0)
  else()
    list(APPEND version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_numbers "," START_MENU_LINK_VERSION_LIST)
list(JOIN version_numbers "." START_MENU_LINK_VERSION)

add_custom_command(OUTPUT ${START_MENU_LINK_ICON}
  COMMAND ${START_MENU_LINK_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_icon.py ${START_MENU_LINK_ICON}
  DEPENDS resources/make_icon.py
  VERBATIM)

configure_file(resources/start_menu_link.rc.in start_menu_link.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/start_menu_link.rc PROPERTIES
  OBJECT_DEPENDS "${START_MENU_LINK_MANIFEST};${START_MENU_LINK_ICON}")
target_sources(start_menu_link PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/start_menu_link.rc ${START_MENU_LINK_ICON})
