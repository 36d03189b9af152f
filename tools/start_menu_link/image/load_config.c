// The image's load configuration: it names the stack cookie, so that the
// loader seeds it, and states that Control Flow Guard is off. This version of
// GNU ld does not point the load-configuration directory at it; finish_image.py
// does, and finds it by the section that holds it alone.
#include <stddef.h>
#include <stdint.h>
#include <windows.h>

extern uintptr_t __stack_chk_guard;

// What an image without Control Flow Guard hands the loader: a check that
// accepts every call target and a dispatch that only jumps to it (rax).
__attribute__((naked)) static void check_nothing(void)
{
    __asm__("ret");
}

__attribute__((naked)) static void dispatch_unchecked(void)
{
    __asm__("jmp *%rax");
}

// The configuration names these pointers rather than the routines themselves.
static void (*const guard_check_icall)(void) = check_nothing;
static void (*const guard_dispatch_icall)(void) = dispatch_unchecked;

// This toolchain's headers end the 64-bit layout before the guard fields.
struct load_configuration {
    IMAGE_LOAD_CONFIG_DIRECTORY64 base;
    ULONGLONG guard_cf_check_function_pointer;
    ULONGLONG guard_cf_dispatch_function_pointer;
    ULONGLONG guard_cf_function_table;
    ULONGLONG guard_cf_function_count;
    DWORD guard_flags;
};

// The image check reads the 64-bit layout: the header's part ends where the
// guard fields begin, and the whole ends with the guard flags. A header that
// already holds the guard fields fails here rather than in the image.
_Static_assert(sizeof(IMAGE_LOAD_CONFIG_DIRECTORY64) == 0x70,
               "IMAGE_LOAD_CONFIG_DIRECTORY64 no longer ends before the guard fields");
_Static_assert(offsetof(struct load_configuration, guard_flags) + sizeof(DWORD) == 0x94,
               "the load configuration does not end with the guard flags at 0x94");

#define IMAGE_GUARD_CF_INSTRUMENTED 0x00000100

__attribute__((section(".loadcfg"))) const struct load_configuration _load_config_used = {
    .base =
        {
            .Size = offsetof(struct load_configuration, guard_flags) + sizeof(DWORD),
            .SecurityCookie = (ULONGLONG)(uintptr_t)&__stack_chk_guard,
        },
    .guard_cf_check_function_pointer = (ULONGLONG)(uintptr_t)&guard_check_icall,
    .guard_cf_dispatch_function_pointer = (ULONGLONG)(uintptr_t)&guard_dispatch_icall,
    .guard_flags = IMAGE_GUARD_CF_INSTRUMENTED,
};
