#pragma once

#include "orvex/utils/commandline_parser/options.h"

namespace orvex::tools::start_menu_link {

// The whole run of the tool; returns the process exit code, 0 or -1.
int run(int argc, char* argv[]);

// The run from the point where COM is initialised on the thread, with
// `options` as its option table; returns the exit code, 0 or -1. run() hands
// in the process's one table, so a test can hand in a fresh one for each run.
int run_with_options(utils::commandline_parser::Options& options, int argc, char* argv[]);

}  // namespace orvex::tools::start_menu_link
