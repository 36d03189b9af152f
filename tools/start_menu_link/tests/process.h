#pragma once

#include <windows.h>

#include <string>

namespace orvex::tools::start_menu_link::test {

// Owns a kernel handle and closes it on scope exit.
class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~UniqueHandle();
    UniqueHandle(UniqueHandle&& other) noexcept;
    UniqueHandle& operator=(UniqueHandle&& other) noexcept;
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// An inheritable temporary file that a child writes its standard output and
// standard error to; the file goes away with the object.
class CapturedOutput {
public:
    CapturedOutput();
    HANDLE handle() const { return file_.get(); }
    // Everything written so far, read from the start.
    std::string text() const;

private:
    UniqueHandle file_;
};

// Wraps a command-line argument so that the C run time's splitting gives it
// back unchanged.
std::wstring quote_argument(const std::wstring& argument);

// Throws std::runtime_error naming `what` and the thread's last error.
[[noreturn]] void throw_last_error(const char* what);

struct StartedProcess {
    UniqueHandle process;
    UniqueHandle thread;
};

// Starts `program` with the command line `"program" arguments` (just the
// quoted program when `arguments` is empty), without a window and with
// `creation_flags` besides. A non-null `output` receives the child's standard
// output and standard error; otherwise the child inherits this process's.
StartedProcess start_process(const std::wstring& program, const std::wstring& arguments, const CapturedOutput* output,
                             DWORD creation_flags = 0);

// Runs `program` as start_process does and returns its full 32-bit exit
// status. A child still running after `timeout_ms` is terminated and reported
// as an error.
DWORD run_process(const std::wstring& program, const std::wstring& arguments, const CapturedOutput* output = nullptr,
                  DWORD timeout_ms = 60000);

}  // namespace orvex::tools::start_menu_link::test
