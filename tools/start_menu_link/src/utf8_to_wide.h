#pragma once

#include <string>

namespace orvex::tools::start_menu_link {

// Malformed input is not an error: the platform substitutes U+FFFD.
std::wstring utf8_to_wide(const std::string& utf8);

}  // namespace orvex::tools::start_menu_link
