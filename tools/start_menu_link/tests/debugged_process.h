#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "process.h"

namespace orvex::tools::start_menu_link::test {

// An exception that a child raised, as its debugger saw it.
struct ReportedException {
    DWORD code;
    std::vector<ULONG_PTR> parameters;

    bool operator==(const ReportedException& other) const
    {
        return code == other.code && parameters == other.parameters;
    }
};

void PrintTo(const ReportedException& exception, std::ostream* out);

struct DebuggedRun {
    DWORD exit_status;
    // In the order raised; the loader's breakpoint at start-up is left out.
    std::vector<ReportedException> exceptions;
};

// Runs `program` without arguments as the debuggee of this process, so that
// every exception it raises is reported here, also those that no handler in
// the child ever sees. Each one is passed back unhandled. The child's standard
// output and standard error go to `output`. A child still running after
// `timeout_ms` is terminated and reported as an error.
DebuggedRun run_debugged(const std::wstring& program, const CapturedOutput& output, DWORD timeout_ms = 60000);

}  // namespace orvex::tools::start_menu_link::test
