#pragma once

#include <objbase.h>

namespace orvex::tools::start_menu_link::test_doubles {

// A single-threaded COM apartment on the calling thread for as long as it
// lives, as the tool sets up before it makes a link.
class ComApartment {
public:
    ComApartment() : result_(CoInitialize(nullptr)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

}  // namespace orvex::tools::start_menu_link::test_doubles
