/*
 * Asks a window's client object for its own name and then for its children's by number, with COM
 * started and ended within the one call.
 */
#include "accessible_reading.h"

#include "waiting.h"

#include <oleacc.h>

namespace lab5::driver {

namespace {

// Copies by the BSTR's stored length and then frees it, so the caller must not use it again; null
// gives an empty string.
std::wstring Taken(BSTR text)
{
    std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

}  // namespace

AccessibleSeen ReadAccessible(HWND window)
{
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        Fail("the window answers no accessible object");
    AccessibleSeen seen;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &name)))
        seen.name = Taken(name);
    long count = 0;
    if (FAILED(accessible->get_accChildCount(&count)))
        count = 0;
    // Children count from 1, since 0 is CHILDID_SELF. A child without a name still adds an empty
    // string, so id 8 is at childNames[7].
    for (long id = 1; id <= count; ++id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        name = nullptr;
        seen.childNames.push_back(SUCCEEDED(accessible->get_accName(child, &name)) ? Taken(name) : std::wstring());
    }
    // The object is released while COM is still running on this thread.
    accessible->Release();
    CoUninitialize();
    return seen;
}

}  // namespace lab5::driver
