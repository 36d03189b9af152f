// The stack cookie that the tool's checked code compares, in programs
// without a load configuration, where no loader seeds it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "process.h"
#include "stack_check_platform.h"
#include "stack_overrun.h"

extern "C" std::uintptr_t __stack_chk_guard;

namespace test = orvex::tools::start_menu_link::test;

namespace {

constexpr std::uintptr_t default_stack_cookie = 0x00002B992DDFA232;

TEST(StackCookie, IsSeededBeforeMainRuns)
{
    EXPECT_NE(__stack_chk_guard, default_stack_cookie);
    EXPECT_NE(__stack_chk_guard, 0u);
}

TEST(StackCookie, RandomSourceGivesFreshValues)
{
    std::uintptr_t first = 0;
    std::uintptr_t second = 0;
    ASSERT_TRUE(random_stack_cookie(&first));
    ASSERT_TRUE(random_stack_cookie(&second));
    EXPECT_NE(first, second);
}

// A program whose random source fails, started twice.
TEST(StackCookie, WithoutRandomNumbersDiffersFromRunToRun)
{
    std::uintptr_t cookies[2] = {};
    for (std::uintptr_t& cookie : cookies) {
        const test::CapturedOutput output;
        ASSERT_EQ(test::run_process(L"" STACK_COOKIE_WITHOUT_RANDOM_EXE, L"", &output), 0u);
        const std::string printed = output.text();
        ASSERT_FALSE(printed.empty()) << "the program printed no cookie";
        cookie = std::stoull(printed, nullptr, 16);
        EXPECT_NE(cookie, default_stack_cookie);
        EXPECT_NE(cookie, 0u);
    }
    EXPECT_NE(cookies[0], cookies[1]);
}

TEST(StackCookieDeathTest, OverrunEndsTheProcessSilently)
{
    test::overrun_local_buffer(sizeof(std::uintptr_t));  // within the buffer: no effect
    EXPECT_EXIT(test::overrun_local_buffer(64), testing::ExitedWithCode(static_cast<int>(STATUS_STACK_BUFFER_OVERRUN)),
                "^$");
}

}  // namespace
