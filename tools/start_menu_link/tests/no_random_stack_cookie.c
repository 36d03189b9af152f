// Stands in for the random-number generator, as when it fails.
#include "stack_check_platform.h"

bool random_stack_cookie(uintptr_t* cookie)
{
    (void)cookie;
    return false;
}
