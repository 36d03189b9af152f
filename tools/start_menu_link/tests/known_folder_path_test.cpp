#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "com_apartment.h"
#include "known_folder_path.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

class KnownFolderPath : public testing::Test {
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(apartment_.result()); }

    sml::test_doubles::ComApartment apartment_;
};

TEST_F(KnownFolderPath, GivesTheAllUsersProgramsFolderUnaltered)
{
    const std::wstring path = sml::known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT);

    wchar_t legacy_path[MAX_PATH];
    ASSERT_HRESULT_SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, legacy_path));
    EXPECT_EQ(path, legacy_path);
    EXPECT_EQ(path, LR"(C:\ProgramData\Microsoft\Windows\Start Menu\Programs)");
}

TEST_F(KnownFolderPath, GivesEmptyForAFolderTheShellDoesNotKnow)
{
    const KNOWNFOLDERID unknown = {0x5a0f1c2e, 0x8b3d, 0x4c71, {0x9e, 0x04, 0x6d, 0x2b, 0x7a, 0x11, 0xc3, 0x58}};
    std::wstring path = L"not looked up";
    EXPECT_NO_THROW(path = sml::known_folder_path(unknown, KF_FLAG_DEFAULT));
    EXPECT_EQ(path, L"");
}

}  // namespace
