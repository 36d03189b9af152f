// Overruns a stack buffer at once; the stack check ends the process before
// main could return.
#include "stack_overrun.h"

int main()
{
    orvex::tools::start_menu_link::test::overrun_local_buffer(64);
    return 0;
}
