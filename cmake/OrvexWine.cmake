# Windows programs run under Wine, in prefixes of this build tree's own.
find_program(ORVEX_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)

function(orvex_configure_wine_runner runner prefix)
  set(ORVEX_WINE_PREFIX "${prefix}")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in" "${runner}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

orvex_configure_wine_runner("${CMAKE_BINARY_DIR}/wine-run" "${CMAKE_BINARY_DIR}/wine-prefix")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run" CACHE FILEPATH "" FORCE)

# scripts/run.sh works in a prefix apart, so that what it leaves behind never
# meets the tests.
orvex_configure_wine_runner("${CMAKE_BINARY_DIR}/wine-run-tool" "${CMAKE_BINARY_DIR}/tool-prefix")
