#include "known_folder_path.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>

namespace orvex::tools::start_menu_link {

namespace {

struct TaskMemFree {
    void operator()(wchar_t* buffer) const { CoTaskMemFree(buffer); }
};

}  // namespace

std::wstring known_folder_path(const KNOWNFOLDERID& folder_id, DWORD flags)
{
    PWSTR raw_path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(folder_id, flags, nullptr, &raw_path);
    // The shell may hand back a buffer even when it fails; it is ours to free.
    const std::unique_ptr<wchar_t, TaskMemFree> path(raw_path);
    if (FAILED(result)) {
        return std::wstring();
    }
    return std::wstring(path.get());
}

}  // namespace orvex::tools::start_menu_link
