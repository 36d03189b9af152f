// Runs the real start_menu_link.exe as a child process and looks at what it
// leaves in the all-users Programs folder and at its full exit status.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "known_folder_path.h"
#include "process.h"
#include "read_link.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

constexpr DWORD exit_success = 0;
constexpr DWORD exit_failure = 0xFFFFFFFF;

const std::wstring notepad = LR"(C:\windows\notepad.exe)";

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> entries_of(const std::wstring& directory)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((directory + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// The tool and the Orvex folder it writes into; the folder is made here when
// missing, and removed at the end only then.
class Workplace : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_GE(CoInitialize(nullptr), 0);
        wchar_t full_path[MAX_PATH];
        ASSERT_NE(GetFullPathNameW(L"" START_MENU_LINK_EXE, MAX_PATH, full_path, nullptr), 0u);
        tool = full_path;
        ASSERT_TRUE(exists(tool)) << "no tool at " << testing::PrintToString(tool);

        const std::wstring programs = sml::known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT);
        ASSERT_FALSE(programs.empty());
        orvex = programs + L"\\Orvex";

        // A file that "--args=*.txt" would match if the run time expanded
        // wildcards, in the working directory that every run inherits.
        wildcard_bait = L"--args=orvex_wildcard_bait.txt";
        const HANDLE bait = CreateFileW(wildcard_bait.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(bait, INVALID_HANDLE_VALUE);
        CloseHandle(bait);
    }

    void TearDown() override
    {
        DeleteFileW(wildcard_bait.c_str());
        if (orvex_made_here) {
            RemoveDirectoryW(orvex.c_str());
        }
    }

    void ensure_orvex_folder()
    {
        if (!exists(orvex)) {
            ASSERT_TRUE(CreateDirectoryW(orvex.c_str(), nullptr));
            orvex_made_here = true;
        }
    }

    std::wstring tool;
    std::wstring orvex;
    std::wstring wildcard_bait;
    bool orvex_made_here = false;
};

Workplace* const workplace = static_cast<Workplace*>(testing::AddGlobalTestEnvironment(new Workplace));

// Moves a folder out of the way for as long as it lives and puts it back
// afterwards, whatever the test's outcome.
class FolderSetAside {
public:
    explicit FolderSetAside(const std::wstring& folder)
        : folder_(folder), aside_(folder + L".set-aside-" + std::to_wstring(GetCurrentProcessId()))
    {
        moved_ = exists(folder_) && MoveFileW(folder_.c_str(), aside_.c_str());
    }
    ~FolderSetAside()
    {
        if (moved_) {
            MoveFileW(aside_.c_str(), folder_.c_str());
        }
    }
    FolderSetAside(const FolderSetAside&) = delete;
    FolderSetAside& operator=(const FolderSetAside&) = delete;

private:
    std::wstring folder_;
    std::wstring aside_;
    bool moved_;
};

// Every run, whatever its outcome, must leave standard output and standard
// error untouched.
DWORD run_tool(const std::wstring& arguments)
{
    const sml::test::CapturedOutput output;
    const DWORD exit_status = sml::test::run_process(workplace->tool, arguments, &output);
    EXPECT_EQ(output.text(), "");
    return exit_status;
}

// C:\Program Files\Orvex\<one long folder>\tool.exe, `length` characters in all.
std::wstring exe_path_of_length(std::size_t length)
{
    const std::wstring head = LR"(C:\Program Files\Orvex\)";
    const std::wstring tail = LR"(\tool.exe)";
    return head + std::wstring(length - head.size() - tail.size(), L'd') + tail;
}

struct LinkCase {
    const char* label;
    std::wstring arguments;
    std::wstring link;  // relative to the Orvex folder
    std::wstring target;
    std::wstring link_arguments;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.label;
}

class WritesLink : public testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(workplace->ensure_orvex_folder());
        // The tool creates no folder, so a sub-folder the name asks for must be there.
        const std::wstring& link = GetParam().link;
        const auto separator = link.find_last_of(L"\\/");
        if (separator != std::wstring::npos) {
            const std::wstring sub_folder = workplace->orvex + L"\\" + link.substr(0, separator);
            if (CreateDirectoryW(sub_folder.c_str(), nullptr)) {
                sub_folder_made_here_ = sub_folder;
            } else {
                ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
            }
        }
        // A link that an earlier, interrupted run left must not pass for this run's.
        DeleteFileW(link_path().c_str());
        ASSERT_FALSE(exists(link_path())) << "could not remove " << testing::PrintToString(link_path());
    }

    void TearDown() override
    {
        DeleteFileW(link_path().c_str());
        if (!sub_folder_made_here_.empty()) {
            RemoveDirectoryW(sub_folder_made_here_.c_str());
        }
    }

    std::wstring link_path() const { return workplace->orvex + L"\\" + GetParam().link; }

private:
    std::wstring sub_folder_made_here_;
};

TEST_P(WritesLink, WithTargetAndArgumentsAsGiven)
{
    const LinkCase& c = GetParam();
    ASSERT_EQ(run_tool(c.arguments), exit_success);
    ASSERT_TRUE(exists(link_path()));
    const sml::test::LinkContents contents = sml::test::read_link(link_path());
    EXPECT_EQ(contents.target, c.target);
    EXPECT_EQ(contents.arguments, c.link_arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WritesLink,
    testing::Values(
        LinkCase{"all_options", LR"(--shrt=driver_all --exe=C:\windows\notepad.exe "--args=/A readme.txt" --aumid=Orvex.Driver)",
                 L"driver_all.lnk", notepad, L"/A readme.txt"},
        LinkCase{"aumid_without_value", LR"(--shrt=driver_no_aumid --exe=C:\windows\notepad.exe --args=/A --aumid)",
                 L"driver_no_aumid.lnk", notepad, L"/A"},
        // "args" without a value and no "args" at all give the same link.
        LinkCase{"args_without_value", LR"(--shrt=driver_empty_args --exe=C:\windows\notepad.exe --args --aumid=Orvex.Driver)",
                 L"driver_empty_args.lnk", notepad, L""},
        LinkCase{"args_absent", LR"(--shrt=driver_no_args --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)",
                 L"driver_no_args.lnk", notepad, L""},
        LinkCase{"asterisk_unexpanded", LR"(--shrt=driver_star --exe=C:\windows\notepad.exe --args=*.txt --aumid=Orvex.Driver)",
                 L"driver_star.lnk", notepad, L"*.txt"},
        LinkCase{"quoted_argument", LR"(--shrt=driver_quoted "--exe=C:\Program Files\Orvex\x.exe" --aumid=Orvex.Driver)",
                 L"driver_quoted.lnk", LR"(C:\Program Files\Orvex\x.exe)", L""},
        LinkCase{"quoted_value", LR"(--shrt=driver_quoted_value --exe="C:\Program Files\Orvex\x.exe" --aumid=Orvex.Driver)",
                 L"driver_quoted_value.lnk", LR"(C:\Program Files\Orvex\x.exe)", L""},
        LinkCase{"name_with_spaces", LR"("--shrt=Driver Demo" --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)",
                 L"Driver Demo.lnk", notepad, L""},
        LinkCase{"name_in_sub_folder", LR"(--shrt=driver_sub\nested --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)",
                 LR"(driver_sub\nested.lnk)", notepad, L""},
        LinkCase{"name_in_sub_folder_by_slash", LR"(--shrt=driver_sub/nested --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)",
                 LR"(driver_sub/nested.lnk)", notepad, L""},
        // MAX_PATH less its null: the longest path that Windows programs commonly take.
        LinkCase{"exe_path_of_259_characters", L"--shrt=driver_long_exe \"--exe=" + exe_path_of_length(259) + L"\" --aumid=Orvex.Driver",
                 L"driver_long_exe.lnk", exe_path_of_length(259), L""},
        // Only a letter before a colon makes a drive: this name stays in the folder, cut at the colon.
        LinkCase{"digit_before_colon", LR"(--shrt=1:driver --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)",
                 L"1.lnk", notepad, L""}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.label); });

struct NoLinkCase {
    const char* label;
    std::wstring arguments;
    DWORD exit_status;
};

void PrintTo(const NoLinkCase& c, std::ostream* os)
{
    *os << c.label;
}

class CreatesNothing : public testing::TestWithParam<NoLinkCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(workplace->ensure_orvex_folder()); }
};

TEST_P(CreatesNothing, AndEndsWithTheExpectedStatus)
{
    const NoLinkCase& c = GetParam();
    const std::vector<std::wstring> before = entries_of(workplace->orvex);
    // Under Wine a crashed run reports 0 as well, so only the -1 rows also
    // prove that the run came to its end.
    EXPECT_EQ(run_tool(c.arguments), c.exit_status);
    EXPECT_EQ(entries_of(workplace->orvex), before);
}

const std::wstring over_long_value(32000, L'a');

INSTANTIATE_TEST_SUITE_P(
    Runs, CreatesNothing,
    testing::Values(
        NoLinkCase{"program_name_only", L"", exit_success},
        NoLinkCase{"shrt_missing", LR"(--exe=C:\windows\notepad.exe --aumid=Orvex.Driver)", exit_success},
        NoLinkCase{"exe_missing", LR"(--shrt=driver_missing --aumid=Orvex.Driver)", exit_success},
        NoLinkCase{"aumid_missing", LR"(--shrt=driver_missing --exe=C:\windows\notepad.exe)", exit_success},
        NoLinkCase{"shrt_upper_case", LR"(--SHRT=driver_missing --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)", exit_success},
        NoLinkCase{"exe_upper_case", LR"(--shrt=driver_missing --EXE=C:\windows\notepad.exe --aumid=Orvex.Driver)", exit_success},
        NoLinkCase{"aumid_upper_case", LR"(--shrt=driver_missing --exe=C:\windows\notepad.exe --AUMID=Orvex.Driver)", exit_success},
        NoLinkCase{"empty_value_before_options", LR"(--aumid= --shrt=driver_malformed --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)", exit_failure},
        NoLinkCase{"empty_value_after_options", LR"(--shrt=driver_malformed --exe=C:\windows\notepad.exe --aumid=Orvex.Driver --aumid=)", exit_failure},
        NoLinkCase{"comma_before_options", LR"(--x=a,b --shrt=driver_malformed --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)", exit_failure},
        NoLinkCase{"comma_after_options", LR"(--shrt=driver_malformed --exe=C:\windows\notepad.exe --aumid=Orvex.Driver --x=a,b)", exit_failure},
        NoLinkCase{"over_long_value", L"--shrt=driver_over_long --exe=" + over_long_value + L" --aumid=Orvex.Driver", exit_failure}),
    [](const testing::TestParamInfo<NoLinkCase>& info) { return std::string(info.param.label); });

// The tool creates no folder: without "Orvex" the save fails and the folder stays missing.
TEST(WithoutOrvexFolder, FailsAndCreatesNothing)
{
    const FolderSetAside set_aside(workplace->orvex);
    ASSERT_FALSE(exists(workplace->orvex)) << "could not move the Orvex folder aside";
    EXPECT_EQ(run_tool(LR"(--shrt=driver_no_folder --exe=C:\windows\notepad.exe --aumid=Orvex.Driver)"), exit_failure);
    EXPECT_FALSE(exists(workplace->orvex));
}

}  // namespace
