// How a failed stack check ends the process, seen from a debugger, which is
// told of every exception, also those that no handler in the process sees.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugged_process.h"

namespace test = orvex::tools::start_menu_link::test;

namespace {

void expect_overrun_ends_the_process(const std::wstring& program, const std::vector<test::ReportedException>& expected)
{
    const test::CapturedOutput output;
    const test::DebuggedRun run = test::run_debugged(program, output);
    EXPECT_EQ(run.exit_status, static_cast<DWORD>(STATUS_STACK_BUFFER_OVERRUN));
    EXPECT_EQ(run.exceptions, expected);
    EXPECT_EQ(output.text(), "");
}

TEST(StackCheckFailure, FastFailsWhereTheSystemOffersIt)
{
    ASSERT_TRUE(IsProcessorFeaturePresent(PF_FASTFAIL_AVAILABLE)) << "this system has no fast fail";
    expect_overrun_ends_the_process(L"" STACK_OVERRUN_EXE,
                                    {{STATUS_STACK_BUFFER_OVERRUN, {FAST_FAIL_STACK_COOKIE_CHECK_FAILURE}}});
}

TEST(StackCheckFailure, EndsTheProcessWithoutAnExceptionWhereFastFailIsMissing)
{
    expect_overrun_ends_the_process(L"" STACK_OVERRUN_WITHOUT_FAST_FAIL_EXE, {});
}

}  // namespace
