# Windows programs run under Wine, in prefixes of this build tree's own. The
# tests need Wine; a build without them has scripts/run.sh's runner when Wine
# is there.
if(ORVEX_BUILD_TESTS)
  find_program(ORVEX_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
else()
  find_program(ORVEX_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
  if(NOT ORVEX_WINE64)
    return()
  endif()
endif()

function(orvex_configure_wine_runner runner prefix)
  set(ORVEX_WINE_PREFIX "${prefix}")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in" "${runner}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

if(ORVEX_BUILD_TESTS)
  orvex_configure_wine_runner("${CMAKE_BINARY_DIR}/wine-run" "${CMAKE_BINARY_DIR}/wine-prefix")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run" CACHE FILEPATH "" FORCE)
endif()

# scripts/run.sh works in a prefix apart, so that what it leaves behind never
# meets the tests.
orvex_configure_wine_runner("${CMAKE_BINARY_DIR}/wine-run-tool" "${CMAKE_BINARY_DIR}/tool-prefix")
