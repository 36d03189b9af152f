// known_folder_path against a scripted shell: the answers that the platform's
// own shell never gives here, a failure that still hands back a buffer among
// them.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <vector>

#include "com_apartment.h"
#include "guid_text.h"
#include "known_folder_path.h"
#include "task_allocator_spy.h"

namespace sml = orvex::tools::start_menu_link;
namespace td = sml::test_doubles;

namespace {

// Result and text are set independently, so a case can pair a failure with a filled buffer.
struct ShellAnswer {
    HRESULT result;
    const wchar_t* text;  // null: no buffer at all
};

struct ShellCall {
    GUID folder_id;
    DWORD flags;
    HANDLE token;
};

// Global because the scripted function's fixed signature leaves no room for a test object. The
// fixture sets the answer and empties the record before each case.
ShellAnswer answer{S_OK, nullptr};
std::vector<ShellCall> shell_calls;

}  // namespace

// Defined here, the shell's function is never taken from shell32, so the
// code under test reaches the script.
extern "C" HRESULT WINAPI SHGetKnownFolderPath(REFKNOWNFOLDERID folder_id, DWORD flags, HANDLE token, PWSTR* path)
{
    // Recorded before the answer is looked at, so a call that is told to fail counts too.
    shell_calls.push_back({folder_id, flags, token});
    *path = nullptr;
    // Only null means no buffer; an empty text still gets a block of its own, which the caller has
    // to free.
    if (answer.text != nullptr) {
        // Room for the terminator is included: the 11 characters of "D:\Programs" take 12 * 2 = 24
        // bytes.
        const std::size_t size = (std::wcslen(answer.text) + 1) * sizeof(wchar_t);
        *path = static_cast<PWSTR>(CoTaskMemAlloc(size));
        std::memcpy(*path, answer.text, size);
    }
    return answer.result;
}

namespace {

const KNOWNFOLDERID folder_id = {0x0139d44e, 0x6afe, 0x49f2, {0x86, 0x90, 0x3d, 0xaf, 0xca, 0xe6, 0xff, 0xb8}};
// Neither flag is KF_FLAG_DEFAULT, so a lookup that dropped or replaced its flags would show in
// the recorded call.
const DWORD flags = KF_FLAG_DONT_VERIFY | KF_FLAG_NO_ALIAS;

struct ScriptedCase {
    const char* label;
    ShellAnswer answer;
    std::wstring expected;
};

void PrintTo(const ScriptedCase& c, std::ostream* out)
{
    *out << c.label;
}

class KnownFolderPathWithScriptedShell : public testing::TestWithParam<ScriptedCase> {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(apartment_.result());
        answer = GetParam().answer;
        shell_calls.clear();
    }

    td::ComApartment apartment_;
};

TEST_P(KnownFolderPathWithScriptedShell, CopiesOnSuccessAndAlwaysFreesTheBuffer)
{
    std::vector<std::string> calls;
    // A value that no case expects, so an empty result must have come from the lookup.
    std::wstring path = L"not looked up";
    std::vector<void*> blocks;
    std::vector<void*> frees;
    {
        // The inner scope ends the spy's registration before the checks; its lists are therefore
        // copied out while it still lives.
        const td::TaskAllocatorSpyRegistration spy(calls, false);
        ASSERT_HRESULT_SUCCEEDED(spy.result()) << "a block allocated under the spy earlier is still out";
        EXPECT_NO_THROW(path = sml::known_folder_path(folder_id, flags));
        blocks = spy.spy().blocks();
        frees = spy.spy().frees();
    }

    EXPECT_EQ(path, GetParam().expected);
    EXPECT_EQ(blocks.size(), GetParam().answer.text != nullptr ? 1u : 0u);
    // Holds the same pointers in the same order: one block freed once, or two empty lists where
    // the script gave no buffer.
    EXPECT_EQ(frees, blocks);
    ASSERT_EQ(shell_calls.size(), 1u);
    EXPECT_EQ(td::guid_text(shell_calls[0].folder_id), td::guid_text(folder_id));
    EXPECT_EQ(shell_calls[0].flags, flags);
    EXPECT_EQ(shell_calls[0].token, nullptr);
}

// S_FALSE (1) and 0x00000002 are not negative and so count as success; a comparison with S_OK
// alone would lose their text. The E_FAIL row expects an empty path although its buffer holds one.
INSTANTIATE_TEST_SUITE_P(
    Answers, KnownFolderPathWithScriptedShell,
    testing::Values(
        ScriptedCase{"FailureWithBuffer", {E_FAIL, LR"(C:\Left\Behind)"}, L""},
        ScriptedCase{"FailureWithoutBuffer", {E_INVALIDARG, nullptr}, L""},
        ScriptedCase{"FalseIsSuccess", {S_FALSE, LR"(D:\Programs)"}, LR"(D:\Programs)"},
        ScriptedCase{"OtherSuccessCode", {0x00000002, LR"(D:\Programs)"}, LR"(D:\Programs)"},
        ScriptedCase{"TextTakenUnaltered", {S_OK, L"\\\\srv\\Men\u00fc\\\U0001F600/"}, L"\\\\srv\\Men\u00fc\\\U0001F600/"},
        ScriptedCase{"EmptyText", {S_OK, L""}, L""}),
    [](const testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.label); });

}  // namespace
