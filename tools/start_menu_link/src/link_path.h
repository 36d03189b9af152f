#pragma once

#include <filesystem>
#include <string>

namespace orvex::tools::start_menu_link {

// <folder>\Orvex\<shortcut_name> with the file name's extension replaced by
// ".lnk"; an empty folder leaves the result relative.
std::filesystem::path compose_link_path(std::wstring folder, const std::string& shortcut_name);

}  // namespace orvex::tools::start_menu_link
