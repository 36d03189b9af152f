// Stands in for the probe, as on a system before Windows 8.
#include "stack_check_platform.h"

bool fast_fail_available(void)
{
    return false;
}
