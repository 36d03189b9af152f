# Windows test programs run under Wine, in a prefix of this build tree's own.
set(ORVEX_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
find_program(ORVEX_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
configure_file("${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in" "${CMAKE_BINARY_DIR}/wine-run" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run" CACHE FILEPATH "" FORCE)
