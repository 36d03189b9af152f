#include <gtest/gtest.h>

#include <objbase.h>

#include <ostream>
#include <string>
#include <vector>

#include "com_apartment.h"
#include "create_link.h"
#include "guid_text.h"
#include "recording_shell_link.h"
#include "task_allocator_spy.h"

namespace sml = orvex::tools::start_menu_link;
namespace td = sml::test_doubles;
using td::guid_text;

namespace {

// The four inputs differ from one another, so a text passed to the wrong call shows up in the
// comparisons.
const std::wstring link_path = LR"(C:\Links\Orvex\Tool.lnk)";
const std::wstring exe = LR"(C:\Apps\tool.exe)";
const std::wstring args = L"--start now";
const std::wstring aumid = L"Orvex.Tool";

// Sets up an apartment in which CoCreateInstance(CLSID_ShellLink) reaches the
// recording stand-in, and watches the task allocator while create_link runs.
class CreateLinkWithStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(apartment_.result());
        ASSERT_HRESULT_SUCCEEDED(registration_.result());
    }

    // Hides the function under test behind a member of the same name; test bodies call this one,
    // and only the qualified call below reaches the real function.
    HRESULT create_link(const std::wstring& link, const std::wstring& target, const std::wstring& arguments,
                        const std::wstring& app_id, bool fail_allocations = false)
    {
        // The spy gets the record's own call list, so allocator calls fall between the COM calls
        // in the order they happen.
        td::TaskAllocatorSpyRegistration spy(record_.calls, fail_allocations);
        EXPECT_HRESULT_SUCCEEDED(spy.result()) << "a block allocated under the spy earlier is still out";
        const HRESULT result = sml::create_link(link, target, arguments, app_id);
        // The spy lives only until this method returns, so its findings are copied into the
        // fixture first.
        allocations_ = spy.spy().allocations();
        blocks_ = spy.spy().blocks();
        frees_ = spy.spy().frees();
        return result;
    }

    // Every reference handed out was given back, each through the interface
    // it was taken on, and the object is gone.
    void expect_everything_released() const
    {
        for (const auto& [name, references] : record_.references) {
            EXPECT_EQ(references, 0) << name;
        }
        EXPECT_EQ(record_.live_objects, 0);
    }

    // Each block obtained from the task allocator was freed exactly once.
    void expect_every_block_freed() const { EXPECT_EQ(frees_, blocks_); }

    // The order of these members matters: each may rely on those above it, and destruction runs
    // backwards. The registration goes before the factory it refers to, the factory before its
    // record, and the apartment last, so COM is still initialised while the others are taken down.
    td::ComApartment apartment_;
    td::ShellLinkRecord record_;
    td::RecordingShellLinkFactory factory_{record_};
    td::ShellLinkClassRegistration registration_{factory_};
    std::vector<td::TaskAllocatorSpy::Allocation> allocations_;
    std::vector<void*> blocks_;
    std::vector<void*> frees_;
};

// Takes a pointer to the script member to change, so one helper can make any single step fail; the
// other steps keep the script's defaults.
td::ShellLinkScript failing(HRESULT td::ShellLinkScript::*step, HRESULT result)
{
    td::ShellLinkScript script;
    script.*step = result;
    return script;
}

// With one success code other than S_OK at every step, a comparison with S_OK in create_link, in
// place of FAILED, would stop the sequence early and show in the call list.
td::ShellLinkScript every_step_answering(HRESULT result)
{
    td::ShellLinkScript script;
    for (HRESULT td::ShellLinkScript::*step :
         {&td::ShellLinkScript::create_instance, &td::ShellLinkScript::set_path, &td::ShellLinkScript::set_arguments,
          &td::ShellLinkScript::query_property_store, &td::ShellLinkScript::set_value, &td::ShellLinkScript::commit,
          &td::ShellLinkScript::query_persist_file, &td::ShellLinkScript::save}) {
        script.*step = result;
    }
    return script;
}

using Calls = std::vector<std::string>;

// The left operand is taken by value, so appending to it leaves the shared constants unchanged.
Calls operator+(Calls calls, const Calls& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

const std::string create = "CreateInstance IShellLinkW";
const std::string set_path = "SetPath";
const std::string set_arguments = "SetArguments";
const std::string query_store = "QueryInterface IPropertyStore";
const std::string allocate = "CoTaskMemAlloc";
const std::string set_value = "SetValue";
const std::string commit = "Commit";
const std::string query_file = "QueryInterface IPersistFile";
const std::string save = "Save";
const std::string release_file = "Release IPersistFile";
const std::string free_value = "CoTaskMemFree";
const std::string release_store = "Release IPropertyStore";
const std::string release_link = "Release IShellLinkW";

// Building blocks for the expected lists. They are initialised in the order written here, so the
// parts have to stand above the sequences that add them up.
const Calls link_set_up = {create, set_path, set_arguments};
const Calls value_set = {query_store, allocate, set_value, commit};
const Calls saved = {query_file, save, release_file};
// The tail follows scope exit: the file interface goes when save() returns, then the value, the
// property store and the link go in reverse order of their declaration.
const Calls full_sequence = link_set_up + value_set + saved + Calls{free_value, release_store, release_link};
const Calls sequence_without_app_id = link_set_up + saved + Calls{release_link};

// Comes to 0x00040201: the severity bit is clear, so it is a success, yet it equals neither S_OK
// nor S_FALSE.
const HRESULT other_success = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x0201);

struct SequenceCase {
    const char* name;
    td::ShellLinkScript script;
    std::wstring aumid;
    bool fail_allocation;
    HRESULT result;
    Calls calls;
};

// GoogleTest finds this overload by argument type and prints the name where it would otherwise
// dump the bytes of the row.
void PrintTo(const SequenceCase& c, std::ostream* out)
{
    *out << c.name;
}

class CreateLinkSequence : public CreateLinkWithStandIn, public testing::WithParamInterface<SequenceCase> {};

TEST_P(CreateLinkSequence, StopsAtTheFirstFailureAndGivesEverythingBack)
{
    const SequenceCase& c = GetParam();
    record_.script = c.script;

    EXPECT_EQ(create_link(link_path, exe, args, c.aumid, c.fail_allocation), c.result);

    // Compares the whole list, so an extra call, a missing one or a changed order fails the row.
    EXPECT_EQ(record_.calls, c.calls);
    expect_everything_released();
    expect_every_block_freed();
    // The loop has nothing to check in rows without an ID. For the blank ID L" " the request must
    // be two characters, 4 bytes.
    for (const auto& allocation : allocations_) {
        EXPECT_EQ(allocation.requested, (c.aumid.size() + 1) * sizeof(wchar_t));
    }
    // Rows that end before SetValue, or that carry no ID, have no recorded value to look at.
    if (record_.value.block != nullptr) {
        EXPECT_EQ(record_.value.block_size, (c.aumid.size() + 1) * sizeof(wchar_t));
        EXPECT_EQ(record_.value.block_contents, c.aumid + L'\0');
    }
}

// Successes come first, then failures in the order of the steps. Each failing step has an error
// code of its own, so a result taken from another step does not pass. A failed save expects the
// same calls as a successful one, since only the releases follow it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CreateLinkSequence,
    testing::Values(
        SequenceCase{"EveryStepSucceeds", {}, aumid, false, S_OK, full_sequence},
        SequenceCase{"EveryStepSucceedsWithoutAppId", {}, L"", false, S_OK, sequence_without_app_id},
        SequenceCase{"BlankAppIdIsNotEmpty", {}, L" ", false, S_OK, full_sequence},
        SequenceCase{"EveryStepAnswersFalse", every_step_answering(S_FALSE), aumid, false, S_FALSE, full_sequence},
        SequenceCase{"EveryStepAnswersAnotherSuccess", every_step_answering(other_success), aumid, false,
                     other_success, full_sequence},
        SequenceCase{"SaveAnswersFalseWithoutAppId", failing(&td::ShellLinkScript::save, S_FALSE), L"", false,
                     S_FALSE, sequence_without_app_id},

        SequenceCase{"CreatingTheObjectFails", failing(&td::ShellLinkScript::create_instance, REGDB_E_CLASSNOTREG),
                     aumid, false, REGDB_E_CLASSNOTREG, {create}},
        SequenceCase{"SetPathFails", failing(&td::ShellLinkScript::set_path, E_INVALIDARG), aumid, false,
                     E_INVALIDARG, {create, set_path, release_link}},
        SequenceCase{"SetArgumentsFails", failing(&td::ShellLinkScript::set_arguments, E_POINTER), aumid, false,
                     E_POINTER, link_set_up + Calls{release_link}},
        SequenceCase{"QueryForPropertyStoreFails",
                     failing(&td::ShellLinkScript::query_property_store, E_NOINTERFACE), aumid, false,
                     E_NOINTERFACE, link_set_up + Calls{query_store, release_link}},
        SequenceCase{"BuildingTheValueFails", {}, aumid, true, E_OUTOFMEMORY,
                     link_set_up + Calls{query_store, allocate, release_store, release_link}},
        SequenceCase{"SetValueFails", failing(&td::ShellLinkScript::set_value, STG_E_ACCESSDENIED), aumid, false,
                     STG_E_ACCESSDENIED,
                     link_set_up + Calls{query_store, allocate, set_value, free_value, release_store, release_link}},
        SequenceCase{"CommitFails", failing(&td::ShellLinkScript::commit, STG_E_MEDIUMFULL), aumid, false,
                     STG_E_MEDIUMFULL, link_set_up + value_set + Calls{free_value, release_store, release_link}},
        SequenceCase{"QueryForPersistFileFails", failing(&td::ShellLinkScript::query_persist_file, E_UNEXPECTED),
                     aumid, false, E_UNEXPECTED,
                     link_set_up + value_set + Calls{query_file, free_value, release_store, release_link}},
        SequenceCase{"QueryForPersistFileFailsWithoutAppId",
                     failing(&td::ShellLinkScript::query_persist_file, E_UNEXPECTED), L"", false, E_UNEXPECTED,
                     link_set_up + Calls{query_file, release_link}},
        SequenceCase{"SaveFails", failing(&td::ShellLinkScript::save, STG_E_PATHNOTFOUND), aumid, false,
                     STG_E_PATHNOTFOUND, full_sequence},
        SequenceCase{"SaveFailsWithoutAppId", failing(&td::ShellLinkScript::save, STG_E_PATHNOTFOUND), L"", false,
                     STG_E_PATHNOTFOUND, sequence_without_app_id}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(CreateLinkWithStandIn, GivesEachCallItsArguments)
{
    // Asserted rather than expected, because the recorded values below mean little after a failed
    // call.
    ASSERT_HRESULT_SUCCEEDED(create_link(link_path, exe, args, aumid));

    EXPECT_FALSE(record_.aggregated);
    // The interface and property identifiers are compared as written-out text, independent of the
    // header constants that create_link uses.
    EXPECT_EQ(guid_text(record_.created_interface), L"{000214F9-0000-0000-C000-000000000046}");
    EXPECT_EQ(record_.path, exe);
    EXPECT_EQ(record_.arguments, args);
    EXPECT_EQ(record_.saved_path, link_path);
    EXPECT_EQ(record_.remember, TRUE);

    // The block itself has been freed by now, so its size and contents come from what was recorded
    // during SetValue, and its pointer serves only as an address to compare.
    const td::PropertyValueSeen& value = record_.value;
    EXPECT_EQ(guid_text(value.key.fmtid), L"{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}");
    EXPECT_EQ(value.key.pid, 5u);
    EXPECT_EQ(value.type, VT_LPWSTR);
    // PropVariantClear frees a VT_LPWSTR through the COM task allocator, so the block has to come
    // from there.
    EXPECT_EQ(value.allocated_by_task_allocator, 1);
    EXPECT_EQ(value.block_size, (aumid.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(value.block_contents, aumid + L'\0');

    // The block SetValue saw is the one allocated for it, and clearing the
    // value gave that block back.
    ASSERT_EQ(allocations_.size(), 1u);
    EXPECT_EQ(value.block, allocations_[0].block);
    EXPECT_EQ(frees_, std::vector<void*>{allocations_[0].block});
}

// Empty target and argument texts are still handed to the link; only an empty ID changes the path
// taken.
TEST_F(CreateLinkWithStandIn, HandsEmptyTextsOnAsEmptyStrings)
{
    ASSERT_HRESULT_SUCCEEDED(create_link(link_path, L"", L"", L""));

    EXPECT_EQ(record_.path, std::wstring());
    EXPECT_EQ(record_.arguments, std::wstring());
    // No property value is built for an empty ID, so the allocator is not asked for a block.
    EXPECT_TRUE(allocations_.empty());
}

}  // namespace
