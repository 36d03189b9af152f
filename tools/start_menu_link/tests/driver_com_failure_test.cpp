// run() on a thread whose apartment is already multithreaded: its
// CoInitialize then fails, and that must end the run before the command line
// is looked at.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "process.h"
#include "run.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

struct RunOnMultithreadedApartment {
    std::vector<std::string> arguments;
    HRESULT apartment = E_FAIL;
    int exit_code = 0;
    HRESULT single_threaded_attempt = S_OK;
};

DWORD WINAPI run_on_multithreaded_apartment(void* parameter)
{
    auto& call = *static_cast<RunOnMultithreadedApartment*>(parameter);
    call.apartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    std::vector<char*> argv;
    for (std::string& argument : call.arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    call.exit_code = sml::run(static_cast<int>(call.arguments.size()), argv.data());
    // What run() itself met: the single-threaded apartment is refused here.
    call.single_threaded_attempt = CoInitialize(nullptr);
    if (SUCCEEDED(call.apartment)) {
        CoUninitialize();
    }
    return 0;
}

class WhenCoInitializeFails : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WhenCoInitializeFails, TheRunEndsWithMinusOne)
{
    RunOnMultithreadedApartment call;
    call.arguments = GetParam();
    const sml::test::UniqueHandle thread(CreateThread(nullptr, 0, run_on_multithreaded_apartment, &call, 0, nullptr));
    ASSERT_NE(thread.get(), nullptr);
    ASSERT_EQ(WaitForSingleObject(thread.get(), INFINITE), WAIT_OBJECT_0);

    ASSERT_EQ(call.apartment, S_OK);
    ASSERT_EQ(call.single_threaded_attempt, RPC_E_CHANGED_MODE);
    EXPECT_EQ(call.exit_code, -1);
}

// Were the failure passed over, the first would end with 0 for its missing
// options, and the second would reach -1 only through the parser.
INSTANTIATE_TEST_SUITE_P(CommandLines, WhenCoInitializeFails,
                         testing::Values(std::vector<std::string>{"start_menu_link.exe"},
                                         std::vector<std::string>{"start_menu_link.exe", "--aumid="}));

}  // namespace
