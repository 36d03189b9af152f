/*
 * Runs a child process under the Windows debugging API and collects the exceptions it raises until
 * it exits. One thread both starts the child and waits for its events, as Windows delivers them to
 * the thread that created the debuggee. The child stays suspended at each event until the loop
 * continues it.
 */
#include "debugged_process.h"

#include <iomanip>
#include <stdexcept>

namespace orvex::tools::start_menu_link::test {

namespace {

// Only the first NumberParameters entries of the fixed-size array are filled in.
ReportedException reported(const EXCEPTION_RECORD& record)
{
    return {record.ExceptionCode, std::vector<ULONG_PTR>(record.ExceptionInformation,
                                                         record.ExceptionInformation + record.NumberParameters)};
}

}  // namespace

void PrintTo(const ReportedException& exception, std::ostream* out)
{
    *out << std::hex << std::showbase << exception.code << " (";
    for (std::size_t i = 0; i < exception.parameters.size(); ++i) {
        *out << (i > 0 ? ", " : "") << exception.parameters[i];
    }
    *out << ")" << std::dec << std::noshowbase;
}

DebuggedRun run_debugged(const std::wstring& program, const CapturedOutput& output, DWORD timeout_ms)
{
    const StartedProcess started = start_process(program, L"", &output, DEBUG_ONLY_THIS_PROCESS);
    const UniqueHandle& process = started.process;

    DebuggedRun run{};
    bool loader_breakpoint_seen = false;
    // One deadline covers the whole run: with 60000 ms allowed and 45000 gone, the next wait lasts
    // at most 15000.
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        DEBUG_EVENT event{};
        // Testing the deadline first keeps the unsigned subtraction from wrapping round.
        if (now >= deadline || !WaitForDebugEvent(&event, static_cast<DWORD>(deadline - now))) {
            TerminateProcess(process.get(), 1);
            throw std::runtime_error("the debugged child did not end in time");
        }
        DWORD continue_status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        // The debugger is handed the open image files and must close them.
        case CREATE_PROCESS_DEBUG_EVENT: {
            const UniqueHandle image_file(event.u.CreateProcessInfo.hFile);
            break;
        }
        case LOAD_DLL_DEBUG_EVENT: {
            const UniqueHandle image_file(event.u.LoadDll.hFile);
            break;
        }
        case EXCEPTION_DEBUG_EVENT: {
            const EXCEPTION_RECORD& record = event.u.Exception.ExceptionRecord;
            // Only the first breakpoint is taken for the loader's and swallowed; a later one is
            // reported like other exceptions.
            if (!loader_breakpoint_seen && record.ExceptionCode == EXCEPTION_BREAKPOINT) {
                loader_breakpoint_seen = true;
            } else {
                run.exceptions.push_back(reported(record));
                // Lets the child's own handlers see the exception. An ordinary one that none of
                // them takes arrives again as a second-chance event and is listed again.
                continue_status = DBG_EXCEPTION_NOT_HANDLED;
            }
            break;
        }
        case EXIT_PROCESS_DEBUG_EVENT:
            run.exit_status = event.u.ExitProcess.dwExitCode;
            // The exit event needs continuing too, so that the system can finish taking the
            // process down.
            ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
            return run;
        default:
            break;
        }
        if (!ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continue_status)) {
            throw_last_error("ContinueDebugEvent");
        }
    }
}

}  // namespace orvex::tools::start_menu_link::test
