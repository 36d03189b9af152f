#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "com_apartment.h"
#include "create_link.h"
#include "read_link.h"

namespace sml = orvex::tools::start_menu_link;
namespace fs = std::filesystem;

namespace {

const std::wstring target = LR"(C:\windows\system32\notepad.exe)";
// Quotes, spaces and a backslash path together show whether the arguments survive unchanged.
const std::wstring arguments = LR"(/p "C:\Orvex Notes\read me.txt" --tab=2)";

// A folder of its own under the temp directory, removed afterwards. With
// ORVEX_KEEP_LINK_IN set, that folder is used and kept, for a reader outside
// Wine to look at the link.
class ShellLinkRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(apartment_.result());
        wchar_t kept[MAX_PATH];
        const DWORD kept_length = GetEnvironmentVariableW(L"ORVEX_KEEP_LINK_IN", kept, MAX_PATH);
        // The call returns 0 for an unset or empty variable, and the size it needs when the buffer
        // is too small: a value of 300 characters gives 301, which is not below MAX_PATH (260).
        // Both cases fall back to the temp folder.
        keep_ = kept_length > 0 && kept_length < MAX_PATH;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = keep_ ? fs::path(kept)
                         : fs::temp_directory_path() / ("orvex-" + std::to_string(GetCurrentProcessId()) + "-" +
                                                        test->name());
        fs::create_directories(scratch_);
    }

    void TearDown() override
    {
        if (!keep_) {
            // With an error code remove_all reports failure without throwing, so a leftover file
            // does not fail the test.
            std::error_code ignored;
            fs::remove_all(scratch_, ignored);
        }
    }

    sml::test_doubles::ComApartment apartment_;
    fs::path scratch_;
    bool keep_ = false;
};

TEST_F(ShellLinkRoundTrip, WritesALinkThePlatformReadsBack)
{
    const fs::path link = scratch_ / "Tool.lnk";
    // A link that an earlier, interrupted run left must not pass for this run's.
    fs::remove(link);
    ASSERT_FALSE(fs::exists(link));
    ASSERT_HRESULT_SUCCEEDED(sml::create_link(link.wstring(), target, arguments, L"Orvex.RoundTrip"));
    ASSERT_TRUE(fs::is_regular_file(link));

    const sml::test::LinkContents read_back = sml::test::read_link(link.wstring());
    EXPECT_EQ(read_back.target, target);
    EXPECT_EQ(read_back.arguments, arguments);
}

TEST_F(ShellLinkRoundTrip, WritesNothingIntoAFolderThatIsMissing)
{
    const fs::path missing = scratch_ / "Orvex";

    // Any failure code will do; the test does not pin down which step reports it.
    EXPECT_LT(sml::create_link((missing / "Tool.lnk").wstring(), target, arguments, L"Orvex.RoundTrip"), 0);

    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fs::is_empty(scratch_));
}

}  // namespace
