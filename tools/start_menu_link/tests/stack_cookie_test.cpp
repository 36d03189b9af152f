// The stack cookie that the tool's checked code compares, in a program
// without a load configuration, where no loader seeds it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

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

TEST(StackCookieDeathTest, OverrunEndsTheProcessSilently)
{
    test::overrun_local_buffer(sizeof(std::uintptr_t));  // within the buffer: no effect
    EXPECT_EXIT(test::overrun_local_buffer(64), testing::ExitedWithCode(static_cast<int>(STATUS_STACK_BUFFER_OVERRUN)),
                "^$");
}

}  // namespace
