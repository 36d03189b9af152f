// What code built with -fstack-protector calls when its stack copy of the
// cookie no longer matches. No handler and no unwinding may run on the smashed
// stack, and the tool has no channel for a message.
#include <windows.h>

#include "stack_check_platform.h"

__attribute__((noreturn)) void __stack_chk_fail(void)
{
    if (fast_fail_available()) {
        // __fastfail, which this toolchain's headers do not offer.
        __asm__ volatile("int $0x29" : : "c"(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE));
    }
    // Before Windows 8 the interrupt would be an access violation, which
    // exception handlers would see; this ends the process without them.
    TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    // A process that ends itself does not come back.
    __builtin_unreachable();
}
