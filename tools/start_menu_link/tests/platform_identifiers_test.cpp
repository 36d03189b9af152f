/*
 * Checks the identifiers that the platform's headers and libraries supply, first the named
 * constants against spelled-out GUIDs, then the interface types against those constants, so that
 * together both forms are tied to the same text.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <propkey.h>
#include <propsys.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

#include "guid_text.h"

using orvex::tools::start_menu_link::test_doubles::guid_text;

namespace {

TEST(PlatformIdentifiers, HaveThePublishedValues)
{
    EXPECT_EQ(guid_text(CLSID_ShellLink), L"{00021401-0000-0000-C000-000000000046}");
    EXPECT_EQ(guid_text(IID_IShellLinkW), L"{000214F9-0000-0000-C000-000000000046}");
    EXPECT_EQ(guid_text(IID_IPropertyStore), L"{886D8EEB-8CF2-4446-8D02-CDBA1DBDCF99}");
    EXPECT_EQ(guid_text(IID_IPersistFile), L"{0000010B-0000-0000-C000-000000000046}");
    EXPECT_EQ(guid_text(FOLDERID_CommonPrograms), L"{0139D44E-6AFE-49F2-8690-3DAFCAE6FFB8}");
    // A property key is a format GUID plus a number, and properties can share the GUID, so both
    // halves are checked.
    EXPECT_EQ(guid_text(PKEY_AppUserModel_ID.fmtid), L"{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}");
    EXPECT_EQ(PKEY_AppUserModel_ID.pid, 5u);
}

// The code asks for interfaces through IID_PPV_ARGS, that is by __uuidof.
TEST(PlatformIdentifiers, AgreeWithTheInterfaceTypes)
{
    EXPECT_EQ(guid_text(__uuidof(IShellLinkW)), guid_text(IID_IShellLinkW));
    EXPECT_EQ(guid_text(__uuidof(IPropertyStore)), guid_text(IID_IPropertyStore));
    EXPECT_EQ(guid_text(__uuidof(IPersistFile)), guid_text(IID_IPersistFile));
}

}  // namespace
