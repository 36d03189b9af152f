// The stack cookie that the tool's checked code compares, in a program
// without a load configuration, where no loader seeds it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

constexpr std::uintptr_t default_stack_cookie = 0x00002B992DDFA232;

// The buffer's address passes through an empty asm statement, so that the
// compiler can neither see nor drop the overrun.
__attribute__((noinline)) void overrun_local_buffer(std::size_t length)
{
    char buffer[8];
    char* target = buffer;
    __asm__ volatile("" : "+r"(target));
    std::memset(target, 'x', length);
    __asm__ volatile("" : : "r"(target) : "memory");
}

TEST(StackCookie, IsSeededBeforeMainRuns)
{
    EXPECT_NE(__stack_chk_guard, default_stack_cookie);
    EXPECT_NE(__stack_chk_guard, 0u);
}

TEST(StackCookieDeathTest, OverrunEndsTheProcessSilently)
{
    overrun_local_buffer(sizeof(std::uintptr_t));  // within the buffer: no effect
    EXPECT_EXIT(overrun_local_buffer(64), testing::ExitedWithCode(static_cast<int>(STATUS_STACK_BUFFER_OVERRUN)), "^$");
}

}  // namespace
