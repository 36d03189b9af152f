/*
 * Starts child processes for the tests, captures what they print and collects their exit status.
 * run_process() builds on start_process(), waits and reads the status; a CapturedOutput passed
 * along becomes the child's standard output and error. Failed system calls surface as exceptions,
 * and UniqueHandle closes what was opened on the way out.
 */
#include "process.h"

#include <stdexcept>
#include <utility>

namespace orvex::tools::start_menu_link::test {

// Call it straight after the failure, as another system call may replace the last error.
void throw_last_error(const char* what)
{
    throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
}

UniqueHandle::~UniqueHandle()
{
    // Both values mean "nothing to close": CreateFileW fails with INVALID_HANDLE_VALUE, while null
    // is the empty state.
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
    }
}

UniqueHandle::UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

UniqueHandle& UniqueHandle::operator=(UniqueHandle&& other) noexcept
{
    // The old handle is closed when `doomed` goes out of scope. Moving an object onto itself keeps
    // its handle, because the inner exchange empties it before the outer one puts the value back.
    UniqueHandle doomed(std::exchange(handle_, std::exchange(other.handle_, nullptr)));
    return *this;
}

CapturedOutput::CapturedOutput()
{
    wchar_t directory[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    // With 0 as its number GetTempFileNameW creates the file itself, hence CREATE_ALWAYS below.
    if (GetTempPathW(MAX_PATH + 1, directory) == 0 || GetTempFileNameW(directory, L"out", 0, name) == 0) {
        throw_last_error("GetTempFileNameW");
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    file_ = UniqueHandle(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                     nullptr));
    if (file_.get() == INVALID_HANDLE_VALUE) {
        throw_last_error("CreateFileW");
    }
}

std::string CapturedOutput::text() const
{
    LARGE_INTEGER start{};
    // An inherited handle shares its file position with this one, so read only after the child has
    // ended.
    if (!SetFilePointerEx(file_.get(), start, nullptr, FILE_BEGIN)) {
        throw_last_error("SetFilePointerEx");
    }
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file_.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        text.append(buffer, read);
    }
    return text;
}

std::wstring quote_argument(const std::wstring& argument)
{
    // An empty argument needs its quotes, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    // Backslashes are literal except in front of a quote, where they escape in pairs.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 2 * 1 + 1 = 3: two for itself, one for the quote.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Doubled so that a trailing backslash does not escape the closing quote.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

StartedProcess start_process(const std::wstring& program, const std::wstring& arguments, const CapturedOutput* output,
                             DWORD creation_flags)
{
    std::wstring command_line = L"\"" + program + L"\"";
    if (!arguments.empty()) {
        command_line += L" " + arguments;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (output != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = output->handle();
        startup.hStdError = output->handle();
    }
    PROCESS_INFORMATION started{};
    // CreateProcessW may write to the command line, so it gets a mutable buffer. Handles are
    // inherited only when there is output to capture.
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, output != nullptr,
                        CREATE_NO_WINDOW | creation_flags, nullptr, nullptr, &startup, &started)) {
        throw_last_error("CreateProcessW");
    }
    return {UniqueHandle(started.hProcess), UniqueHandle(started.hThread)};
}

DWORD run_process(const std::wstring& program, const std::wstring& arguments, const CapturedOutput* output,
                  DWORD timeout_ms)
{
    // The thread handle is closed at the end of this statement, which does not stop the child.
    const UniqueHandle process = start_process(program, arguments, output).process;
    if (WaitForSingleObject(process.get(), timeout_ms) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 1);
        // Termination is asynchronous; this waits until the child is really gone.
        WaitForSingleObject(process.get(), INFINITE);
        throw std::runtime_error("the child did not end in time");
    }
    DWORD exit_status = 0;
    if (!GetExitCodeProcess(process.get(), &exit_status)) {
        throw_last_error("GetExitCodeProcess");
    }
    return exit_status;
}

}  // namespace orvex::tools::start_menu_link::test
