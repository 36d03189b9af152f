/*
 * Hooks into COM's task allocator and logs its traffic for one watcher at a time. COM calls
 * PreAlloc before and PostAlloc after an allocation, so the first adds an entry and the second
 * completes it. A null calls_ means nobody is watching, and requests then pass through unchanged.
 */
#include "task_allocator_spy.h"

#include <objbase.h>

namespace orvex::tools::start_menu_link::test_doubles {

TaskAllocatorSpy& TaskAllocatorSpy::instance()
{
    static TaskAllocatorSpy spy;
    return spy;
}

void TaskAllocatorSpy::watch(std::vector<std::string>& calls, bool fail_allocations)
{
    calls_ = &calls;
    fail_allocations_ = fail_allocations;
    // Results of the previous watch last until here, so they can still be read after
    // stop_watching.
    allocations_.clear();
    frees_.clear();
}

void TaskAllocatorSpy::stop_watching()
{
    calls_ = nullptr;
    fail_allocations_ = false;
}

std::vector<void*> TaskAllocatorSpy::blocks() const
{
    std::vector<void*> handed_out;
    for (const Allocation& allocation : allocations_) {
        if (allocation.block != nullptr) {
            handed_out.push_back(allocation.block);
        }
    }
    return handed_out;
}

HRESULT TaskAllocatorSpy::QueryInterface(REFIID iid, void** object)
{
    if (iid == IID_IUnknown || iid == IID_IMallocSpy) {
        *object = static_cast<IMallocSpy*>(this);
        // Takes no reference: the spy is a static object and its counts are fixed.
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

SIZE_T TaskAllocatorSpy::PreAlloc(SIZE_T requested)
{
    if (calls_ == nullptr) {
        return requested;
    }
    calls_->push_back("CoTaskMemAlloc");
    allocations_.push_back({requested, nullptr});
    // A zero count makes the allocator give back null.
    return fail_allocations_ ? 0 : requested;
}

void* TaskAllocatorSpy::PostAlloc(void* actual)
{
    if (calls_ == nullptr) {
        return actual;
    }
    if (fail_allocations_) {
        return nullptr;
    }
    // COM lets no other allocation in between PreAlloc and PostAlloc, so the last entry belongs to
    // this block.
    allocations_.back().block = actual;
    return actual;
}

void* TaskAllocatorSpy::PreFree(void* request, BOOL)
{
    if (calls_ != nullptr) {
        calls_->push_back("CoTaskMemFree");
        frees_.push_back(request);
    }
    return request;
}

SIZE_T TaskAllocatorSpy::PreRealloc(void* request, SIZE_T requested, void** new_request, BOOL)
{
    *new_request = request;
    return requested;
}

TaskAllocatorSpyRegistration::TaskAllocatorSpyRegistration(std::vector<std::string>& calls, bool fail_allocations)
    : result_(CoRegisterMallocSpy(&TaskAllocatorSpy::instance()))
{
    // COM accepts one spy at a time; if it refuses this one, an existing watch goes on
    // undisturbed.
    if (SUCCEEDED(result_)) {
        TaskAllocatorSpy::instance().watch(calls, fail_allocations);
    }
}

TaskAllocatorSpyRegistration::~TaskAllocatorSpyRegistration()
{
    if (SUCCEEDED(result_)) {
        // Comes before the revocation, because COM may still call the spy for blocks freed later,
        // when the caller's vector may be gone.
        TaskAllocatorSpy::instance().stop_watching();
        CoRevokeMallocSpy();
    }
}

}  // namespace orvex::tools::start_menu_link::test_doubles
