#pragma once

#include <windows.h>
#include <shtypes.h>

#include <string>

namespace orvex::tools::start_menu_link {

// The folder's path as the shell reports it; empty when the lookup fails.
std::wstring known_folder_path(const KNOWNFOLDERID& folder_id, DWORD flags);

}  // namespace orvex::tools::start_menu_link
