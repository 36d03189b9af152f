/*
 * Creates a shell link through COM, sets its target and arguments, stamps an application ID into
 * its property store if one is given, and saves it. A step runs only when the one before it
 * succeeded; the first failing HRESULT goes straight back to the caller. Scoped pointers and a
 * small value wrapper give back what was obtained, also on early returns. The calling thread must
 * have initialised COM beforehand.
 */
#include "create_link.h"

#include <objbase.h>
#include <propidl.h>
#include <propkey.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <cstring>
#include <cwchar>

namespace orvex::tools::start_menu_link {

namespace {

using Microsoft::WRL::ComPtr;

// A VT_LPWSTR value in a block of the COM task allocator, cleared on scope exit.
class StringPropVariant {
public:
    StringPropVariant() { PropVariantInit(&value_); }
    ~StringPropVariant()
    {
        // After a failed or absent assign() the type is still VT_EMPTY and no block is owned.
        if (value_.vt != VT_EMPTY) {
            PropVariantClear(&value_);
        }
    }
    StringPropVariant(const StringPropVariant&) = delete;
    StringPropVariant& operator=(const StringPropVariant&) = delete;

    HRESULT assign(const std::wstring& text)
    {
        // Counts up to the first null and adds the terminator: "Orvex.Tool" takes 11 characters,
        // 22 bytes.
        const std::size_t bytes = (std::wcslen(text.c_str()) + 1) * sizeof(wchar_t);
        auto* block = static_cast<wchar_t*>(CoTaskMemAlloc(bytes));
        if (block == nullptr) {
            return E_OUTOFMEMORY;
        }
        std::memcpy(block, text.c_str(), bytes);
        value_.pwszVal = block;
        // The type is set only once the block is in place, because it tells the destructor to free
        // it.
        value_.vt = VT_LPWSTR;
        return S_OK;
    }

    const PROPVARIANT& get() const { return value_; }

private:
    PROPVARIANT value_;
};

HRESULT save(IShellLinkW& link, const std::wstring& link_path)
{
    ComPtr<IPersistFile> file;
    HRESULT result = link.QueryInterface(IID_PPV_ARGS(&file));
    if (FAILED(result)) {
        return result;
    }
    // TRUE makes the saved file the object's current one.
    return file->Save(link_path.c_str(), TRUE);
}

HRESULT save_with_app_user_model_id(IShellLinkW& link, const std::wstring& link_path, const std::wstring& aumid)
{
    ComPtr<IPropertyStore> properties;
    HRESULT result = link.QueryInterface(IID_PPV_ARGS(&properties));
    if (FAILED(result)) {
        return result;
    }
    StringPropVariant value;
    result = value.assign(aumid);
    if (FAILED(result)) {
        return result;
    }
    result = properties->SetValue(PKEY_AppUserModel_ID, value.get());
    if (FAILED(result)) {
        return result;
    }
    // The property has to be committed to the link object before save() writes that object out.
    result = properties->Commit();
    if (FAILED(result)) {
        return result;
    }
    return save(link, link_path);
}

}  // namespace

HRESULT create_link(const std::wstring& link_path, const std::wstring& exe, const std::wstring& args,
                    const std::wstring& aumid)
{
    ComPtr<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link));
    if (FAILED(result)) {
        return result;
    }
    result = link->SetPath(exe.c_str());
    if (FAILED(result)) {
        return result;
    }
    result = link->SetArguments(args.c_str());
    if (FAILED(result)) {
        return result;
    }
    // Without an ID the property store is never queried, so the link carries no such property.
    if (aumid.empty()) {
        return save(*link.Get(), link_path);
    }
    return save_with_app_user_model_id(*link.Get(), link_path, aumid);
}

}  // namespace orvex::tools::start_menu_link
