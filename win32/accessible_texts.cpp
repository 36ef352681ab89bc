/*
 * Gives a control its screen reader texts by replacing its window procedure and waiting for the
 * first WM_GETOBJECT. SetAccessibleTexts keeps the description and the former procedure as window
 * properties. AnnotateOnRequest takes the description out, lets Annotate register it, and passes
 * every message on to the former procedure.
 */
#include "accessible_texts.h"

#include "late_bound.h"

#include <initguid.h>
#include <oleacc.h>

namespace lab5 {

namespace {

// The control's window procedure before this one, and its description
// until the texts are set.
constexpr wchar_t ProcedureProperty[] = L"lab5.AccessibleTexts.Procedure";
constexpr wchar_t DescriptionProperty[] = L"lab5.AccessibleTexts.Description";

void Annotate(HWND window, const ControlDescription& control)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CreateComObject(CLSID_AccPropServices, IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return;
    // A screen reader without them still reads the controls' own texts.
    if (*control.accessibleName)
        (void)services->SetHwndPropStr(
            window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, control.accessibleName);
    if (*control.accessibleDescription)
        (void)services->SetHwndPropStr(window,
                                       static_cast<DWORD>(OBJID_CLIENT),
                                       CHILDID_SELF,
                                       PROPID_ACC_DESCRIPTION,
                                       control.accessibleDescription);
    services->Release();
}

// Stays in the control's chain of procedures, as others may come after it.
LRESULT CALLBACK AnnotateOnRequest(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read before the WM_NCDESTROY branch removes the property, since the call at the end still
    // needs it.
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, ProcedureProperty));
    if (message == WM_GETOBJECT) {
        // Removing the property also returns its value, so a second request finds null and does
        // not annotate again, even if the first attempt failed.
        if (const auto* control = static_cast<const ControlDescription*>(RemovePropW(window, DescriptionProperty)))
            Annotate(window, *control);
    } else if (message == WM_NCDESTROY) {
        RemovePropW(window, DescriptionProperty);
        RemovePropW(window, ProcedureProperty);
    }
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

}  // namespace

void SetAccessibleTexts(HWND window, const ControlDescription& control)
{
    if (!*control.accessibleName && !*control.accessibleDescription)
        return;
    // Only the address is kept, so the description must live until the first request or the
    // window's end.
    SetPropW(window, DescriptionProperty, const_cast<ControlDescription*>(&control));
    // Stored before the swap below, because AnnotateOnRequest finds the former procedure only
    // through this property.
    SetPropW(window, ProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnnotateOnRequest));
}

}  // namespace lab5
