#pragma once

#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

namespace orvex::tools::start_menu_link::test_doubles {

// Watches the process's COM task allocator through the malloc-spy hook:
// records each allocation and each release, and can make allocations fail.
class TaskAllocatorSpy final : public IMallocSpy {
public:
    struct Allocation {
        SIZE_T requested;
        void* block;  // null when the allocation failed
    };

    // COM may keep a revoked spy until every block allocated under it is
    // freed, so there is one spy for the whole process.
    static TaskAllocatorSpy& instance();

    // From now on appends "CoTaskMemAlloc" and "CoTaskMemFree" to `calls`.
    void watch(std::vector<std::string>& calls, bool fail_allocations);
    void stop_watching();

    const std::vector<Allocation>& allocations() const { return allocations_; }
    const std::vector<void*>& frees() const { return frees_; }
    // The blocks handed out, in order; failed allocations are left out.
    std::vector<void*> blocks() const;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T requested) override;
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override;
    void* STDMETHODCALLTYPE PreFree(void* request, BOOL spied) override;
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T requested, void** new_request, BOOL) override;
    void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    TaskAllocatorSpy() = default;

    std::vector<std::string>* calls_ = nullptr;
    bool fail_allocations_ = false;
    std::vector<Allocation> allocations_;
    std::vector<void*> frees_;
};

// Has the spy watch the task allocator for as long as it lives.
class TaskAllocatorSpyRegistration {
public:
    TaskAllocatorSpyRegistration(std::vector<std::string>& calls, bool fail_allocations);
    ~TaskAllocatorSpyRegistration();
    TaskAllocatorSpyRegistration(const TaskAllocatorSpyRegistration&) = delete;
    TaskAllocatorSpyRegistration& operator=(const TaskAllocatorSpyRegistration&) = delete;

    HRESULT result() const { return result_; }
    const TaskAllocatorSpy& spy() const { return TaskAllocatorSpy::instance(); }

private:
    HRESULT result_;
};

}  // namespace orvex::tools::start_menu_link::test_doubles
