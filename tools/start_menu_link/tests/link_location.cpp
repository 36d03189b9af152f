// link_location [NAME]
// Prints the all-users Orvex folder and, given a link's name, the path that
// the tool writes that link to, one a line.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "known_folder_path.h"
#include "link_path.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

void print_line(const std::wstring& text)
{
    const int wide_length = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), wide_length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), wide_length, utf8.data(), length, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::wstring programs = sml::known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT);
    if (programs.empty()) {
        std::fputs("link_location: the all-users Programs folder is unknown\n", stderr);
        return 1;
    }
    print_line((std::filesystem::path(programs) / "Orvex").native());
    if (argc > 1) {
        print_line(sml::compose_link_path(programs, argv[1]).native());
    }
    return 0;
}
