/*
 * Asks the platform's own shell-link object what a .lnk file holds, so that a test need not parse
 * the format. The link is created first, then loaded through its IPersistFile interface, and only
 * then queried for path and arguments.
 */
#include "read_link.h"

#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <stdexcept>
#include <vector>

namespace orvex::tools::start_menu_link::test {

namespace {

void check(HRESULT result, const char* what)
{
    if (FAILED(result)) {
        throw std::runtime_error(std::string(what) + " failed, HRESULT " + std::to_string(static_cast<unsigned long>(result)));
    }
}

}  // namespace

LinkContents read_link(const std::wstring& link_path)
{
    Microsoft::WRL::ComPtr<IShellLinkW> link;
    check(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link)), "CoCreateInstance");
    Microsoft::WRL::ComPtr<IPersistFile> file;
    check(link.As(&file), "QueryInterface(IPersistFile)");
    check(file->Load(link_path.c_str(), STGM_READ), "IPersistFile::Load");

    std::vector<wchar_t> buffer(32768, L'\0');
    const int size = static_cast<int>(buffer.size());
    // SLGP_RAWPATH gives the path as stored, with environment variables unexpanded.
    check(link->GetPath(buffer.data(), size, nullptr, SLGP_RAWPATH), "IShellLinkW::GetPath");
    LinkContents contents;
    contents.target = buffer.data();
    // Clears the path, so that it cannot pass for arguments if GetArguments writes nothing.
    buffer[0] = L'\0';
    check(link->GetArguments(buffer.data(), size), "IShellLinkW::GetArguments");
    contents.arguments = buffer.data();
    return contents;
}

}  // namespace orvex::tools::start_menu_link::test
