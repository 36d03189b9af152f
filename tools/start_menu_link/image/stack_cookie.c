// The cookie that code built with -fstack-protector compares with its stack
// copy before it returns. GCC's own support library would seed it through
// advapi32 and report a mismatch on the console; this one keeps the image to
// the system libraries it needs anyway.
#define _CRT_RAND_S
#include <stdint.h>
#include <stdlib.h>
#include <windows.h>

// The well-known start value: a loader that finds it in the cookie that the
// load configuration names replaces it with a random one.
#define DEFAULT_STACK_COOKIE ((uintptr_t)0x00002B992DDFA232ull)

uintptr_t __stack_chk_guard = DEFAULT_STACK_COOKIE;

// For loaders that leave the cookie alone (before Windows 8) and for
// executables without a load configuration. Changing the cookie is safe here:
// constructors run one after the other, so no checked function is active.
// It must not check its own frame, whose copy would then no longer match.
__attribute__((constructor(101), no_stack_protector)) static void seed_stack_cookie(void)
{
    if (__stack_chk_guard != DEFAULT_STACK_COOKIE) {
        return;
    }
    unsigned int high = 0;
    unsigned int low = 0;
    if (rand_s(&high) != 0 || rand_s(&low) != 0) {
        return;
    }
    const uintptr_t cookie = ((uintptr_t)high << 32) | low;
    if (cookie != 0 && cookie != DEFAULT_STACK_COOKIE) {
        __stack_chk_guard = cookie;
    }
}
