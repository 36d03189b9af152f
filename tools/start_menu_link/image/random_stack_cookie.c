/*
 * Joins two 32-bit rand_s draws into one 64-bit cookie; stdlib.h declares rand_s only after this
 * define.
 */
#define _CRT_RAND_S
#include <stdlib.h>

#include "stack_check_platform.h"

bool random_stack_cookie(uintptr_t* cookie)
{
    unsigned int high = 0;
    unsigned int low = 0;
    if (rand_s(&high) != 0 || rand_s(&low) != 0) {
        return false;
    }
    *cookie = ((uintptr_t)high << 32) | low;
    return true;
}
