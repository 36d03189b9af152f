/*
 * Answers from the system's processor-feature query, asked afresh on each call.
 */
#include <windows.h>

#include "stack_check_platform.h"

bool fast_fail_available(void)
{
    return IsProcessorFeaturePresent(PF_FASTFAIL_AVAILABLE);
}
