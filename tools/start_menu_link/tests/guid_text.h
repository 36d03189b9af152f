#pragma once

#include <objbase.h>

#include <string>

namespace orvex::tools::start_menu_link::test_doubles {

// The registry form, "{00021401-0000-0000-C000-000000000046}", so that a
// mismatch reads as the GUIDs that differ.
inline std::wstring guid_text(const GUID& guid)
{
    wchar_t text[39];
    StringFromGUID2(guid, text, 39);
    return text;
}

}  // namespace orvex::tools::start_menu_link::test_doubles
