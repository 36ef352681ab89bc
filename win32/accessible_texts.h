#pragma once
// The names and descriptions that the window descriptions give controls for
// screen readers, set on the controls' standard accessible objects through
// Windows' annotation service (IAccPropServices), which keeps them with the
// window: an edit box has no text of its own that names it. They are set
// when the control gets its first request from a screen reader
// (WM_GETOBJECT), before Windows answers it: the service and COM are loaded
// only where a screen reader asks.
#include "control_description.h"

#include <windows.h>

namespace lab5 {

void SetAccessibleTexts(HWND window, const ControlDescription& control);

}  // namespace lab5
