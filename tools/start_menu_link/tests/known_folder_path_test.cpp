/*
 * Looks folders up through the platform's real shell, one that it knows and one that it does not.
 * The path is held against the older SHGetFolderPathW, and the shell's memory is accounted for by
 * look_up(), which leaves the blocks and frees it saw in the fixture. Each look_up() replaces both
 * lists, so they have to be checked before the next one.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "com_apartment.h"
#include "known_folder_path.h"
#include "task_allocator_spy.h"

namespace sml = orvex::tools::start_menu_link;
namespace td = sml::test_doubles;

namespace {

const KNOWNFOLDERID unknown_folder = {0x5a0f1c2e, 0x8b3d, 0x4c71, {0x9e, 0x04, 0x6d, 0x2b, 0x7a, 0x11, 0xc3, 0x58}};

class KnownFolderPath : public testing::Test {
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(apartment_.result()); }

    // Looks the folder up while the spy watches the task allocator.
    std::wstring look_up(const KNOWNFOLDERID& folder_id)
    {
        std::vector<std::string> calls;
        const td::TaskAllocatorSpyRegistration spy(calls, false);
        EXPECT_HRESULT_SUCCEEDED(spy.result()) << "a block allocated under the spy earlier is still out";
        std::wstring path = sml::known_folder_path(folder_id, KF_FLAG_DEFAULT);
        // Copied now, since the spy is gone once this function returns.
        blocks_ = spy.spy().blocks();
        frees_ = spy.spy().frees();
        return path;
    }

    td::ComApartment apartment_;
    std::vector<void*> blocks_;
    std::vector<void*> frees_;
};

TEST_F(KnownFolderPath, GivesTheAllUsersProgramsFolderUnaltered)
{
    const std::wstring path = sml::known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT);

    // SHGetFolderPathW takes no length and expects room for MAX_PATH characters.
    wchar_t legacy_path[MAX_PATH];
    ASSERT_HRESULT_SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, legacy_path));
    EXPECT_EQ(path, legacy_path);
    // Ties the test to a system whose ProgramData folder is in its default place on drive C.
    EXPECT_EQ(path, LR"(C:\ProgramData\Microsoft\Windows\Start Menu\Programs)");
}

TEST_F(KnownFolderPath, GivesEmptyForAFolderTheShellDoesNotKnow)
{
    std::wstring path = L"not looked up";
    EXPECT_NO_THROW(path = sml::known_folder_path(unknown_folder, KF_FLAG_DEFAULT));
    EXPECT_EQ(path, L"");
}

// The shell's block is freed exactly once, and a failed lookup leaves nothing allocated.
TEST_F(KnownFolderPath, GivesTheShellsBlockBack)
{
    EXPECT_FALSE(look_up(FOLDERID_CommonPrograms).empty());
    // Without this, two empty lists would pass the comparison below.
    EXPECT_FALSE(blocks_.empty()) << "the shell's block was not seen";
    EXPECT_EQ(frees_, blocks_);

    EXPECT_EQ(look_up(unknown_folder), L"");
    EXPECT_EQ(frees_, blocks_);
}

}  // namespace
