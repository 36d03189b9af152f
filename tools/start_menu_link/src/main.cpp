/*
 * Passes the command line to run() and returns its exit code.
 */
#include "run.h"

int main(int argc, char* argv[])
{
    return orvex::tools::start_menu_link::run(argc, argv);
}
