#include <gtest/gtest.h>

#include "link_path.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

struct LinkPathCase {
    std::wstring folder;
    std::string shortcut_name;
    std::wstring expected;
};

void PrintTo(const LinkPathCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.shortcut_name) << " in " << testing::PrintToString(c.folder);
}

class LinkPath : public testing::TestWithParam<LinkPathCase> {};

TEST_P(LinkPath, FollowsTheWindowsPathRules)
{
    const LinkPathCase& c = GetParam();
    // Compares the native text, because path equality treats "/" and "\" as the same separator and
    // would miss one that had been changed.
    EXPECT_EQ(sml::compose_link_path(c.folder, c.shortcut_name).native(), c.expected);
}

// The drive letter matters to the table: "E:App" names this same drive and stays inside the
// folder, while "e:App" differs in case, counts as another drive and replaces the folder.
const std::wstring folder = LR"(E:\Start Menu\Programs)";

INSTANTIATE_TEST_SUITE_P(
    ShortcutNames, LinkPath,
    testing::Values(
        LinkPathCase{folder, "My App", folder + LR"(\Orvex\My App.lnk)"},
        LinkPathCase{folder, "My.App", folder + LR"(\Orvex\My.lnk)"},
        LinkPathCase{folder, "Tool.lnk", folder + LR"(\Orvex\Tool.lnk)"},
        LinkPathCase{folder, "a.b.c", folder + LR"(\Orvex\a.b.lnk)"},
        LinkPathCase{folder, ".hidden", folder + LR"(\Orvex\.hidden.lnk)"},
        LinkPathCase{folder, "name.", folder + LR"(\Orvex\name.lnk)"},
        LinkPathCase{folder, "", folder + LR"(\Orvex\.lnk)"},
        LinkPathCase{folder, R"(Tools\App)", folder + LR"(\Orvex\Tools\App.lnk)"},
        LinkPathCase{folder, "Tools/App", folder + LR"(\Orvex\Tools/App.lnk)"},
        LinkPathCase{folder, R"(Tools\)", folder + LR"(\Orvex\Tools\.lnk)"},
        LinkPathCase{folder, R"(..\App)", folder + LR"(\Orvex\..\App.lnk)"},
        LinkPathCase{folder, R"(\App)", LR"(E:\App.lnk)"},
        LinkPathCase{folder, R"(D:\Links\App)", LR"(D:\Links\App.lnk)"},
        LinkPathCase{folder, "D:App", L"D:App.lnk"},
        LinkPathCase{folder, "E:App", folder + LR"(\Orvex\App.lnk)"},
        LinkPathCase{folder, "ab:c", folder + LR"(\Orvex\ab.lnk)"},
        LinkPathCase{folder, "My.App:x", folder + LR"(\Orvex\My.lnk)"},
        LinkPathCase{folder, "ab:c:d", folder + LR"(\Orvex\ab.lnk)"},
        // Only a letter before a colon makes a drive; any other character
        // leaves a relative name, cut at its first colon.
        LinkPathCase{folder, "1:x", folder + LR"(\Orvex\1.lnk)"},
        LinkPathCase{folder, "c:x", L"c:x.lnk"},
        LinkPathCase{folder, "_:x", folder + LR"(\Orvex\_.lnk)"},
        LinkPathCase{folder, "Z:x", L"Z:x.lnk"},
        LinkPathCase{folder, "-:x", folder + LR"(\Orvex\-.lnk)"},
        LinkPathCase{folder, ".:x", folder + LR"(\Orvex\..lnk)"},
        LinkPathCase{folder, "::x", folder + LR"(\Orvex\.lnk)"},
        LinkPathCase{folder, R"(1:\App)", folder + LR"(\Orvex\1:\App.lnk)"},
        LinkPathCase{folder, "e:App", L"e:App.lnk"},
        // Both ends of both letter ranges, each beside the character just outside it.
        LinkPathCase{folder, "a:x", L"a:x.lnk"},
        LinkPathCase{folder, "`:x", folder + LR"(\Orvex\`.lnk)"},
        LinkPathCase{folder, "z:x", L"z:x.lnk"},
        LinkPathCase{folder, "{:x", folder + LR"(\Orvex\{.lnk)"},
        LinkPathCase{folder, "A:x", L"A:x.lnk"},
        LinkPathCase{folder, "@:x", folder + LR"(\Orvex\@.lnk)"},
        LinkPathCase{folder, "[:x", folder + LR"(\Orvex\[.lnk)"},
        // A separator before the colon is no drive but a start from the folder's root.
        LinkPathCase{folder, R"(\:x)", LR"(E:\.lnk)"},
        LinkPathCase{folder, "/:x", L"E:/.lnk"},
        LinkPathCase{L"", "1:x", LR"(Orvex\1.lnk)"},
        LinkPathCase{L"", "My App", LR"(Orvex\My App.lnk)"},
        // Server and device prefixes are root names too.
        LinkPathCase{folder, R"(\\srv\share\App)", LR"(\\srv\share\App.lnk)"},
        LinkPathCase{folder, "//srv/share/App", L"//srv/share/App.lnk"},
        LinkPathCase{folder, R"(\\.\dev\App)", LR"(\\.\dev\App.lnk)"},
        LinkPathCase{folder, R"(\\my.srv)", LR"(\\my.srv.lnk)"},
        // Three leading separators make no server prefix, only a start from the folder's root.
        LinkPathCase{folder, R"(\\\x)", LR"(E:\\\x.lnk)"},
        LinkPathCase{folder, "///srv/App", L"E:///srv/App.lnk"},
        LinkPathCase{LR"(\\srv\share\Programs)", "My App", LR"(\\srv\share\Programs\Orvex\My App.lnk)"},
        LinkPathCase{LR"(\\srv\share\Programs)", R"(\App)", LR"(\\srv\App.lnk)"}));

}  // namespace
