#include "accessible_texts.h"

#include <initguid.h>
#include <oleacc.h>

namespace lab5 {

void SetAccessibleTexts(HWND window, const ControlDescription& control)
{
    if (!*control.accessibleName && !*control.accessibleDescription)
        return;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices,
                                nullptr,
                                CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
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

}  // namespace lab5
