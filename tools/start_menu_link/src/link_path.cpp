#include "link_path.h"

#include <utility>

namespace orvex::tools::start_menu_link {

namespace {

// The extension search stops at the file name's first colon, and everything
// from there on goes: "My.App:x" becomes "My.lnk", never a stream name.
void drop_from_first_colon(std::filesystem::path& path)
{
    const std::wstring file_name = path.filename().native();
    const auto colon = file_name.find(L':');
    if (colon != std::wstring::npos) {
        path.replace_filename(file_name.substr(0, colon));
    }
}

}  // namespace

std::filesystem::path compose_link_path(std::wstring folder, const std::string& shortcut_name)
{
    std::filesystem::path link_path(std::move(folder));
    link_path /= "Orvex";
    link_path /= shortcut_name;
    drop_from_first_colon(link_path);
    link_path.replace_extension(L".lnk");
    return link_path;
}

}  // namespace orvex::tools::start_menu_link
