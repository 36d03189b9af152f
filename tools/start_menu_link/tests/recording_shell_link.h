#pragma once

// A stand-in for the shell-link object that records what is asked of it and
// answers with scripted results. It depends on nothing but the platform, so it
// can also live in an in-process server.

#include <windows.h>
#include <objidl.h>
#include <propsys.h>
#include <shobjidl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex::tools::start_menu_link::test_doubles {

// What each step answers. A negative answer to a creation or a query hands
// out no interface; any other answer hands it out.
struct ShellLinkScript {
    HRESULT create_instance = S_OK;
    HRESULT set_path = S_OK;
    HRESULT set_arguments = S_OK;
    HRESULT query_property_store = S_OK;
    HRESULT set_value = S_OK;
    HRESULT commit = S_OK;
    HRESULT query_persist_file = S_OK;
    HRESULT save = S_OK;
};

// The property value as SetValue saw it, inspected while that call lasted,
// since the block may be gone once it returns.
struct PropertyValueSeen {
    PROPERTYKEY key{};
    VARTYPE type = VT_EMPTY;
    const void* block = nullptr;
    // From the task allocator; -1 when it did not allocate the block.
    SIZE_T block_size = static_cast<SIZE_T>(-1);
    int allocated_by_task_allocator = -1;
    // The whole block, terminator included, read as UTF-16 units.
    std::wstring block_contents;
};

struct ShellLinkRecord {
    ShellLinkScript script;

    // Every call in the order made, e.g. "CreateInstance IShellLinkW",
    // "SetPath", "QueryInterface IPersistFile", "Release IPropertyStore";
    // a method outside the script shows as "IShellLinkW::GetDescription".
    std::vector<std::string> calls;

    // The arguments of the last call of each kind; a null text shows as no
    // value, so that it differs from the empty one.
    bool aggregated = false;
    IID created_interface = GUID_NULL;
    std::optional<std::wstring> path;
    std::optional<std::wstring> arguments;
    PropertyValueSeen value;
    std::optional<std::wstring> saved_path;
    BOOL remember = FALSE;

    // References held on each interface of the objects handed out, and
    // objects not yet destroyed; all zero once every reference is released.
    std::map<std::string, long> references;
    int live_objects = 0;
};

// Makes recording shell-link objects that all report into one record. The
// factory itself is owned by its creator; its reference count only counts.
class RecordingShellLinkFactory final : public IClassFactory {
public:
    explicit RecordingShellLinkFactory(ShellLinkRecord& record) : record_(record) {}
    RecordingShellLinkFactory(const RecordingShellLinkFactory&) = delete;
    RecordingShellLinkFactory& operator=(const RecordingShellLinkFactory&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    ShellLinkRecord& record_;
    ULONG references_ = 0;
};

// Puts a factory behind CLSID_ShellLink for the calling apartment while it
// lives.
class ShellLinkClassRegistration {
public:
    explicit ShellLinkClassRegistration(IClassFactory& factory);
    ~ShellLinkClassRegistration();
    ShellLinkClassRegistration(const ShellLinkClassRegistration&) = delete;
    ShellLinkClassRegistration& operator=(const ShellLinkClassRegistration&) = delete;

    HRESULT result() const { return result_; }

private:
    DWORD cookie_ = 0;
    HRESULT result_;
};

// The name the record uses for an interface: "IShellLinkW" and the like for
// the ones a shell link deals in, the braced GUID for any other.
std::string interface_name(REFIID iid);

}  // namespace orvex::tools::start_menu_link::test_doubles
