#pragma once

#include <string>

namespace orvex::tools::start_menu_link::test {

struct LinkContents {
    std::wstring target;
    std::wstring arguments;
};

// Loads the link through the platform's shell-link object; throws when it
// cannot. COM must be initialised on the calling thread.
LinkContents read_link(const std::wstring& link_path);

}  // namespace orvex::tools::start_menu_link::test
