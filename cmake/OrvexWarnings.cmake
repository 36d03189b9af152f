add_library(orvex_warnings INTERFACE)
target_compile_options(orvex_warnings INTERFACE -Wall -Wextra $<$<BOOL:${ORVEX_WARNINGS_AS_ERRORS}>:-Werror>)
