/*
 * Converts UTF-8 to UTF-16 in two passes: the first call measures, the second fills a string of
 * that length. Empty input measures 0 and gives an empty string.
 */
#include "utf8_to_wide.h"

#include <windows.h>

namespace orvex::tools::start_menu_link {

std::wstring utf8_to_wide(const std::string& utf8)
{
    const int utf8_length = static_cast<int>(utf8.size());
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8_length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8_length, wide.data(), wide_length);
    return wide;
}

}  // namespace orvex::tools::start_menu_link
