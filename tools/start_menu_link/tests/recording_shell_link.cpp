/*
 * Plays a shell link in front of code that creates one through COM. The registration routes
 * CLSID_ShellLink to the factory, whose CreateInstance builds an object with three facets, one per
 * interface. Each facet writes its calls into the shared record and answers from the script in it,
 * while one total reference count in the owner decides when the object goes. The factory and its
 * objects hold the record by reference, so it must outlive them all.
 */
#include "recording_shell_link.h"

#include <objbase.h>
#include <wrl/client.h>

#include "guid_text.h"

namespace orvex::tools::start_menu_link::test_doubles {

namespace {

// Copies the text, because the caller's pointer need only be valid during the call.
std::optional<std::wstring> text_of(LPCWSTR text)
{
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::wstring(text);
}

class RecordingShellLink;

// One interface of the object. Each counts the references taken through it,
// so that a release through the wrong interface, or one too many, shows.
template <typename Interface>
class Facet : public Interface {
public:
    Facet(RecordingShellLink& owner, const char* name) : owner_(owner), name_(name) {}
    Facet(const Facet&) = delete;
    Facet& operator=(const Facet&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    const char* name() const { return name_; }

protected:
    // Protected and not virtual: a facet is a member of its owner and dies with it, so nothing may
    // delete one through an interface pointer.
    ~Facet() = default;

    ShellLinkRecord& record();
    HRESULT unexpected(const char* method);

    RecordingShellLink& owner_;
    const char* name_;
};

class ShellLinkFacet final : public Facet<IShellLinkW> {
public:
    using Facet::Facet;

    HRESULT STDMETHODCALLTYPE GetPath(LPWSTR, int, WIN32_FIND_DATAW*, DWORD) override { return unexpected("GetPath"); }
    HRESULT STDMETHODCALLTYPE GetIDList(PIDLIST_ABSOLUTE*) override { return unexpected("GetIDList"); }
    HRESULT STDMETHODCALLTYPE SetIDList(PCIDLIST_ABSOLUTE) override { return unexpected("SetIDList"); }
    HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR, int) override { return unexpected("GetDescription"); }
    HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR) override { return unexpected("SetDescription"); }
    HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPWSTR, int) override { return unexpected("GetWorkingDirectory"); }
    HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCWSTR) override { return unexpected("SetWorkingDirectory"); }
    HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR, int) override { return unexpected("GetArguments"); }
    HRESULT STDMETHODCALLTYPE GetHotkey(WORD*) override { return unexpected("GetHotkey"); }
    HRESULT STDMETHODCALLTYPE SetHotkey(WORD) override { return unexpected("SetHotkey"); }
    HRESULT STDMETHODCALLTYPE GetShowCmd(int*) override { return unexpected("GetShowCmd"); }
    HRESULT STDMETHODCALLTYPE SetShowCmd(int) override { return unexpected("SetShowCmd"); }
    HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR, int, int*) override { return unexpected("GetIconLocation"); }
    HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR, int) override { return unexpected("SetIconLocation"); }
    HRESULT STDMETHODCALLTYPE SetRelativePath(LPCWSTR, DWORD) override { return unexpected("SetRelativePath"); }
    HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return unexpected("Resolve"); }

    // The call and its argument are recorded before the scripted answer is returned, so a call
    // that is told to fail still shows what it was given. SetArguments and Save work the same way.
    HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR path) override
    {
        record().calls.push_back("SetPath");
        record().path = text_of(path);
        return record().script.set_path;
    }

    HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR arguments) override
    {
        record().calls.push_back("SetArguments");
        record().arguments = text_of(arguments);
        return record().script.set_arguments;
    }
};

class PropertyStoreFacet final : public Facet<IPropertyStore> {
public:
    using Facet::Facet;

    HRESULT STDMETHODCALLTYPE GetCount(DWORD*) override { return unexpected("GetCount"); }
    HRESULT STDMETHODCALLTYPE GetAt(DWORD, PROPERTYKEY*) override { return unexpected("GetAt"); }
    HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY, PROPVARIANT*) override { return unexpected("GetValue"); }

    HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY key, REFPROPVARIANT value) override
    {
        record().calls.push_back("SetValue");
        PropertyValueSeen& seen = record().value;
        // Starts afresh, so that a value of another type does not keep the block details of an
        // earlier call.
        seen = PropertyValueSeen{};
        seen.key = key;
        seen.type = value.vt;
        // Only a non-null wide string has a block to look into; for anything else the block fields
        // keep their defaults.
        if (value.vt == VT_LPWSTR && value.pwszVal != nullptr) {
            seen.block = value.pwszVal;
            Microsoft::WRL::ComPtr<IMalloc> task_allocator;
            if (SUCCEEDED(CoGetMalloc(MEMCTX_TASK, &task_allocator))) {
                seen.allocated_by_task_allocator = task_allocator->DidAlloc(value.pwszVal);
                // DidAlloc answers 1 for a block of its own, 0 for a foreign one and -1 when it
                // cannot tell. GetSize may only be asked about a block of the allocator's own,
                // hence the exact comparison with 1.
                if (seen.allocated_by_task_allocator == 1) {
                    seen.block_size = task_allocator->GetSize(value.pwszVal);
                    // GetSize counts bytes: an 8-byte block holding "abc" gives 8 / 2 = 4 units,
                    // the last being the terminator. Assigning by length keeps whatever follows a
                    // terminator inside the block.
                    seen.block_contents.assign(value.pwszVal, seen.block_size / sizeof(wchar_t));
                }
            }
        }
        return record().script.set_value;
    }

    HRESULT STDMETHODCALLTYPE Commit() override
    {
        record().calls.push_back("Commit");
        return record().script.commit;
    }
};

class PersistFileFacet final : public Facet<IPersistFile> {
public:
    using Facet::Facet;

    HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return unexpected("GetClassID"); }
    HRESULT STDMETHODCALLTYPE IsDirty() override { return unexpected("IsDirty"); }
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, DWORD) override { return unexpected("Load"); }
    HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return unexpected("SaveCompleted"); }
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return unexpected("GetCurFile"); }

    // Writes no file; a test sees the save only through the record.
    HRESULT STDMETHODCALLTYPE Save(LPCOLESTR path, BOOL remember) override
    {
        record().calls.push_back("Save");
        record().saved_path = text_of(path);
        record().remember = remember;
        return record().script.save;
    }
};

// One COM object: all three interfaces answer to the same identity, the
// IShellLinkW one, and the object goes when the last reference does.
class RecordingShellLink {
public:
    explicit RecordingShellLink(ShellLinkRecord& record) : record_(record) { ++record_.live_objects; }
    ~RecordingShellLink() { --record_.live_objects; }
    RecordingShellLink(const RecordingShellLink&) = delete;
    RecordingShellLink& operator=(const RecordingShellLink&) = delete;

    ShellLinkRecord& record() { return record_; }

    // Hands out an interface as the script says, without recording the ask.
    HRESULT hand_out(REFIID iid, void** object)
    {
        *object = nullptr;
        // COM compares objects by their IUnknown pointer, so each request for it must get the same
        // facet. The reference then counts as an IShellLinkW one, because that facet's name is
        // what its Release will use. The script has no entry for this query, so it succeeds.
        if (iid == IID_IUnknown || iid == IID_IShellLinkW) {
            return hand_out<IShellLinkW>(shell_link_, S_OK, object);
        }
        if (iid == IID_IPropertyStore) {
            return hand_out<IPropertyStore>(property_store_, record_.script.query_property_store, object);
        }
        if (iid == IID_IPersistFile) {
            return hand_out<IPersistFile>(persist_file_, record_.script.query_persist_file, object);
        }
        return E_NOINTERFACE;
    }

    // Moves two counts together: the one in the record tells a test which interface holds
    // references, the other keeps the object alive.
    ULONG add_ref(const char* interface_name)
    {
        ++record_.references[interface_name];
        return ++references_;
    }

    // Suppose a caller holds one IShellLinkW and one IPropertyStore reference and releases
    // IShellLinkW twice. The total falls from 2 to 0 and the object goes, but the record is left
    // with -1 for IShellLinkW and 1 for IPropertyStore, which gives the mix-up away.
    ULONG release(const char* interface_name)
    {
        --record_.references[interface_name];
        // Kept in a local, because the member no longer exists after the delete below.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

private:
    template <typename Interface>
    HRESULT hand_out(Facet<Interface>& facet, HRESULT scripted, void** object)
    {
        // A scripted failure takes no reference, and the caller's pointer stays null as the public
        // overload set it.
        if (FAILED(scripted)) {
            return scripted;
        }
        add_ref(facet.name());
        *object = static_cast<Interface*>(&facet);
        // Passes on the scripted value itself, so a success other than S_OK, such as S_FALSE,
        // reaches the caller along with the interface.
        return scripted;
    }

    ShellLinkRecord& record_;
    // A new object has no references; the first comes from hand_out. Until then no Release can
    // destroy it.
    ULONG references_ = 0;
    // The facets only store the reference to their owner here, so it does no harm that the owner
    // is still being constructed.
    ShellLinkFacet shell_link_{*this, "IShellLinkW"};
    PropertyStoreFacet property_store_{*this, "IPropertyStore"};
    PersistFileFacet persist_file_{*this, "IPersistFile"};
};

template <typename Interface>
HRESULT Facet<Interface>::QueryInterface(REFIID iid, void** object)
{
    // Recorded before the outcome is known, so refused queries show as well.
    record().calls.push_back("QueryInterface " + interface_name(iid));
    return owner_.hand_out(iid, object);
}

// The reference that a creation or a query returns is part of that call;
// only a caller's own AddRef shows as one.
template <typename Interface>
ULONG Facet<Interface>::AddRef()
{
    record().calls.push_back(std::string("AddRef ") + name_);
    return owner_.add_ref(name_);
}

template <typename Interface>
ULONG Facet<Interface>::Release()
{
    // Must come first: the release may delete the owner and this facet with it, after which no
    // member can be touched.
    record().calls.push_back(std::string("Release ") + name_);
    return owner_.release(name_);
}

template <typename Interface>
ShellLinkRecord& Facet<Interface>::record()
{
    return owner_.record();
}

template <typename Interface>
HRESULT Facet<Interface>::unexpected(const char* method)
{
    // The interface prefix sets these entries apart from the scripted methods, which are recorded
    // by their bare name.
    record().calls.push_back(std::string(name_) + "::" + method);
    return E_NOTIMPL;
}

}  // namespace

HRESULT RecordingShellLinkFactory::QueryInterface(REFIID iid, void** object)
{
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG RecordingShellLinkFactory::AddRef()
{
    return ++references_;
}

ULONG RecordingShellLinkFactory::Release()
{
    return --references_;
}

HRESULT RecordingShellLinkFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    record_.calls.push_back("CreateInstance " + interface_name(iid));
    // An outer object is only noted; creation goes on either way.
    record_.aggregated = outer != nullptr;
    record_.created_interface = iid;
    *object = nullptr;
    // Fails before an object exists, so live_objects stays as it was.
    if (FAILED(record_.script.create_instance)) {
        return record_.script.create_instance;
    }
    auto* link = new RecordingShellLink(record_);
    // Asks the object directly and not through a facet's QueryInterface, which would add a second
    // entry to the calls.
    const HRESULT handed_out = link->hand_out(iid, object);
    if (FAILED(handed_out)) {
        // The failed hand-out took no reference, so no Release will ever come to destroy the
        // object.
        delete link;
        return handed_out;
    }
    // The creation's own scripted success wins over the one from hand_out, which may differ when
    // the script sets both.
    return record_.script.create_instance;
}

HRESULT RecordingShellLinkFactory::LockServer(BOOL)
{
    return S_OK;
}

// Registering writes cookie_ while result_ is being initialised. That works because cookie_ is
// declared first: in the other order its default of 0 would overwrite the cookie, and the
// destructor would revoke the wrong one. COM must already be initialised on this thread.
ShellLinkClassRegistration::ShellLinkClassRegistration(IClassFactory& factory)
    : result_(CoRegisterClassObject(CLSID_ShellLink, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_))
{
}

ShellLinkClassRegistration::~ShellLinkClassRegistration()
{
    // Without a successful registration there is no cookie to revoke. COM refers to the factory
    // until the revocation, so this object must go before the factory does.
    if (SUCCEEDED(result_)) {
        CoRevokeClassObject(cookie_);
    }
}

std::string interface_name(REFIID iid)
{
    if (iid == IID_IUnknown) {
        return "IUnknown";
    }
    if (iid == IID_IShellLinkW) {
        return "IShellLinkW";
    }
    if (iid == IID_IPropertyStore) {
        return "IPropertyStore";
    }
    if (iid == IID_IPersistFile) {
        return "IPersistFile";
    }
    const std::wstring text = guid_text(iid);
    // The braced GUID is plain ASCII, so narrowing unit by unit loses nothing.
    return std::string(text.begin(), text.end());
}

}  // namespace orvex::tools::start_menu_link::test_doubles
