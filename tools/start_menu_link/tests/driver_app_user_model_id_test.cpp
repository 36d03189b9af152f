// One whole run of the driver with the recording stand-in behind
// CLSID_ShellLink: the platform's own property store keeps no
// AppUserModelID, so this is where a run's stamp can be seen.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com_apartment.h"
#include "known_folder_path.h"
#include "orvex/utils/commandline_parser/options.h"
#include "recording_shell_link.h"
#include "run.h"

namespace sml = orvex::tools::start_menu_link;
namespace td = sml::test_doubles;
namespace clp = orvex::utils::commandline_parser;

namespace {

using Arguments = std::vector<std::string>;

// The options mix the "--" and "/" prefixes, and the args value holds two adjacent blanks and an
// asterisk, which must reach the link unchanged.
Arguments stamped_run(const std::string& shortcut_name)
{
    return {"start_menu_link.exe", "--shrt=" + shortcut_name, R"(--exe=C:\Apps\tool.exe)", "--args=/open  *.txt",
            "/aumid=Orvex.Tools.Stamped"};
}

// The pointers lead into the strings of `arguments`, which must therefore outlive the result and
// stay unmodified while it is in use.
std::vector<char*> argv_of(Arguments& arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // The terminating null is not counted in argc: the five strings of stamped_run() give argc 5
    // and six entries here.
    argv.push_back(nullptr);
    return argv;
}

// The process's own table: only one test may run this way.
int run_in_process(Arguments arguments)
{
    return sml::run(static_cast<int>(arguments.size()), argv_of(arguments).data());
}

// The table lives for this call only, so a test may run this repeatedly, unlike run_in_process().
int run_with_fresh_table(Arguments arguments)
{
    clp::Options options;
    return sml::run_with_options(options, static_cast<int>(arguments.size()), argv_of(arguments).data());
}

TEST(DriverWithRecordingShellLink, StampsTheAppUserModelIdAndTakesSuccessCodesAsSuccess)
{
    // run() then finds COM initialised already, which must count as success.
    const td::ComApartment apartment;
    ASSERT_HRESULT_SUCCEEDED(apartment.result());
    td::ShellLinkRecord record;
    // A success code other than S_OK: a driver that compared the result with S_OK would end with
    // -1 here.
    record.script.save = S_FALSE;
    td::RecordingShellLinkFactory factory(record);
    // Declared last, so it is destroyed first: the factory, the record and the apartment all
    // outlive the registration.
    const td::ShellLinkClassRegistration registration(factory);
    ASSERT_HRESULT_SUCCEEDED(registration.result());

    EXPECT_EQ(run_in_process(stamped_run(R"(Tools\Stamped)")), 0);

    const std::wstring folder = sml::known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(record.path, LR"(C:\Apps\tool.exe)");
    EXPECT_EQ(record.arguments, L"/open  *.txt");
    EXPECT_EQ(record.value.type, VT_LPWSTR);
    // The block holds the terminating null too: 19 characters and the null make 20.
    EXPECT_EQ(record.value.block_contents, std::wstring(L"Orvex.Tools.Stamped") + L'\0');
    EXPECT_EQ(record.saved_path, folder + LR"(\Orvex\Tools\Stamped.lnk)");
    EXPECT_EQ(record.remember, TRUE);
    EXPECT_NE(std::find(record.calls.begin(), record.calls.end(), "Commit"), record.calls.end());
    EXPECT_EQ(record.live_objects, 0);
}

TEST(DriverWithRecordingShellLink, EndsWithMinusOneWhenTheSaveFails)
{
    const td::ComApartment apartment;
    ASSERT_HRESULT_SUCCEEDED(apartment.result());
    // E_ACCESSDENIED is an ordinary failure; 0x80000000 has the failure bit alone, with facility
    // and code zero, so it counts as failed only if the sign is tested.
    for (const HRESULT failure : {E_ACCESSDENIED, static_cast<HRESULT>(0x80000000)}) {
        td::ShellLinkRecord record;
        record.script.save = failure;
        td::RecordingShellLinkFactory factory(record);
        const td::ShellLinkClassRegistration registration(factory);
        ASSERT_HRESULT_SUCCEEDED(registration.result());

        EXPECT_EQ(run_with_fresh_table(stamped_run("Unsaved")), -1) << std::hex << failure;
        // Shows that the run got as far as the save, so the -1 does not stem from an earlier step
        // such as parsing.
        EXPECT_NE(std::find(record.calls.begin(), record.calls.end(), "Save"), record.calls.end());
        EXPECT_EQ(record.live_objects, 0);
    }
}

TEST(DriverWithRecordingShellLink, TakesNoOptionFromAnEarlierRun)
{
    const td::ComApartment apartment;
    ASSERT_HRESULT_SUCCEEDED(apartment.result());
    td::ShellLinkRecord record;
    td::RecordingShellLinkFactory factory(record);
    const td::ShellLinkClassRegistration registration(factory);
    ASSERT_HRESULT_SUCCEEDED(registration.result());

    ASSERT_EQ(run_with_fresh_table(stamped_run("First")), 0);
    // The first run must have reached the save, or the empty call list expected of the second
    // would prove nothing.
    ASSERT_NE(std::find(record.calls.begin(), record.calls.end(), "Save"), record.calls.end());
    record.calls.clear();

    EXPECT_EQ(run_with_fresh_table({"start_menu_link.exe", "--shrt=Second", R"(--exe=C:\Apps\tool.exe)"}), 0);
    EXPECT_EQ(record.calls, std::vector<std::string>{});
    EXPECT_EQ(record.live_objects, 0);
}

}  // namespace
