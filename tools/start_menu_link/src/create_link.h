#pragma once

#include <windows.h>

#include <string>

namespace orvex::tools::start_menu_link {

// Writes a shell link at `link_path` to `exe` with `args`; a non-empty `aumid`
// goes into the link's property store. Returns the HRESULT of the first step
// that failed, or that of the save.
HRESULT create_link(const std::wstring& link_path, const std::wstring& exe, const std::wstring& args,
                    const std::wstring& aumid);

}  // namespace orvex::tools::start_menu_link
