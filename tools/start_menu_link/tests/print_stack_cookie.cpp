// Prints the stack cookie as the start-up left it, in hexadecimal.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

extern "C" std::uintptr_t __stack_chk_guard;

int main()
{
    std::printf("%" PRIxPTR "\n", __stack_chk_guard);
    return 0;
}
