#include "link_path.h"

#include <utility>

namespace orvex::tools::start_menu_link {

namespace {

using std::filesystem::path;

bool is_separator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool is_ascii_letter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// This run time's path type takes any character but a separator before a
// colon for a drive ("1:x", "_:x"); only a letter makes one, so such a text
// has no root name and is a plain relative name.
bool starts_with_false_drive(const std::wstring& text)
{
    return text.size() >= 2 && text[1] == L':' && !is_ascii_letter(text[0]) && !is_separator(text[0]);
}

// The length of a server or device prefix ("\\server", "\\."), or 0. This run
// time's path type knows only drives as root names and would take such a
// prefix for a separator that starts from the folder's drive.
std::size_t network_root_name_length(const std::wstring& text)
{
    if (text.size() < 3 || !is_separator(text[0]) || !is_separator(text[1]) || is_separator(text[2])) {
        return 0;
    }
    std::size_t end = 3;
    while (end < text.size() && !is_separator(text[end])) {
        ++end;
    }
    return end;
}

void append(path& link_path, const path& component)
{
    if (network_root_name_length(component.native()) > 0) {
        // Absolute: it replaces the path.
        link_path = component;
        return;
    }
    const std::size_t root_name = network_root_name_length(link_path.native());
    if (root_name > 0 && !component.empty() && is_separator(component.native().front())) {
        link_path = link_path.native().substr(0, root_name) + component.native();
        return;
    }
    if (starts_with_false_drive(component.native())) {
        // Appending an empty path adds the separator exactly where appending
        // a relative name would; the text then goes on unparsed.
        link_path /= path();
        link_path += component.native();
        return;
    }
    link_path /= component;
}

// The extension search stops at the file name's first colon, and everything
// from there on goes: "My.App:x" becomes "My.lnk", never a stream name.
void drop_from_first_colon(path& link_path)
{
    const std::wstring file_name = link_path.filename().native();
    const auto colon = file_name.find(L':');
    if (colon != std::wstring::npos) {
        link_path.replace_filename(file_name.substr(0, colon));
    }
}

void replace_extension_with_lnk(path& link_path)
{
    const std::size_t root_name = network_root_name_length(link_path.native());
    if (root_name > 0 && root_name == link_path.native().size()) {
        // A root name alone has no file name, so nothing of it is an extension.
        link_path += L".lnk";
        return;
    }
    drop_from_first_colon(link_path);
    link_path.replace_extension(L".lnk");
}

}  // namespace

path compose_link_path(std::wstring folder, const std::string& shortcut_name)
{
    path link_path(std::move(folder));
    append(link_path, path("Orvex"));
    append(link_path, path(shortcut_name));
    replace_extension_with_lnk(link_path);
    return link_path;
}

}  // namespace orvex::tools::start_menu_link
