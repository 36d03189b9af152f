// The cookie that code built with -fstack-protector compares with its stack
// copy before it returns. GCC's own support library would seed it through
// advapi32 and report a mismatch on the console; this one keeps the image to
// the system libraries it needs anyway.
#include <windows.h>

#include "stack_check_platform.h"

// The well-known start value: a loader that finds it in the cookie that the
// load configuration names replaces it with a random one.
#define DEFAULT_STACK_COOKIE ((uintptr_t)0x00002B992DDFA232ull)

uintptr_t __stack_chk_guard = DEFAULT_STACK_COOKIE;

// Without a random number, values that differ from process to process and
// from run to run still keep the cookie from being known in advance.
static uintptr_t per_process_cookie(void)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    uintptr_t cookie = ((uintptr_t)now.dwHighDateTime << 32) | now.dwLowDateTime;
    cookie ^= (uintptr_t)GetCurrentProcessId() << 32;
    cookie ^= GetCurrentThreadId();
    cookie ^= ((uintptr_t)counter.QuadPart << 32) ^ (uintptr_t)counter.QuadPart;
    return cookie;
}

// For loaders that leave the cookie alone (before Windows 8) and for
// executables without a load configuration. Changing the cookie is safe here:
// constructors run one after the other, so no checked function is active.
// It must not check its own frame, whose copy would then no longer match.
__attribute__((constructor(101), no_stack_protector)) static void seed_stack_cookie(void)
{
    if (__stack_chk_guard != DEFAULT_STACK_COOKIE) {
        return;
    }
    uintptr_t cookie = 0;
    if (!random_stack_cookie(&cookie)) {
        cookie = per_process_cookie();
    }
    if (cookie == 0 || cookie == DEFAULT_STACK_COOKIE) {
        cookie = ~DEFAULT_STACK_COOKIE;
    }
    __stack_chk_guard = cookie;
}
