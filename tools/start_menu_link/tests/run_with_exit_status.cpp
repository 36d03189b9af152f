// run_with_exit_status PROGRAM [ARGUMENT...]
// Runs PROGRAM with the arguments and prints its full 32-bit exit status,
// which Wine's own launcher would cut to 8 bits.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "process.h"

namespace {

struct LocalFreeDeleter {
    void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

int main()
{
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreeDeleter> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    if (arguments == nullptr || count < 2) {
        std::fputs("usage: run_with_exit_status PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    std::wstring tail;
    for (int i = 2; i < count; ++i) {
        tail += (i > 2 ? L" " : L"") + orvex::tools::start_menu_link::test::quote_argument(arguments.get()[i]);
    }
    try {
        const DWORD exit_status = orvex::tools::start_menu_link::test::run_process(arguments.get()[1], tail);
        std::printf("0x%08lX\n", static_cast<unsigned long>(exit_status));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "run_with_exit_status: %s\n", error.what());
        return 1;
    }
}
