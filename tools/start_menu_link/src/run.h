#pragma once

namespace orvex::tools::start_menu_link {

// The whole run of the tool; returns the process exit code, 0 or -1.
int run(int argc, char* argv[]);

}  // namespace orvex::tools::start_menu_link
