// What the stack-check support asks of the platform. Each function lives in a
// file of its own, so that a test program can link a stand-in in its place
// and reach the paths that this platform never takes.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Whether the processor and system offer the fast-fail interrupt (Windows 8
// and later).
bool fast_fail_available(void);

// A cookie from the system's random-number generator; false when it gives none.
bool random_stack_cookie(uintptr_t* cookie);

#ifdef __cplusplus
}
#endif
