// A checked function that writes `length` bytes into an 8-byte local buffer.
// Include it only into code built with -fstack-protector.
#pragma once

#include <cstddef>
#include <cstring>

namespace orvex::tools::start_menu_link::test {

// The buffer's address passes through an empty asm statement, so that the
// compiler can neither see nor drop the overrun.
__attribute__((noinline)) inline void overrun_local_buffer(std::size_t length)
{
    char buffer[8];
    char* target = buffer;
    __asm__ volatile("" : "+r"(target));
    std::memset(target, 'x', length);
    __asm__ volatile("" : : "r"(target) : "memory");
}

}  // namespace orvex::tools::start_menu_link::test
