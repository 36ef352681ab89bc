#pragma once
// The names and descriptions that the window descriptions give controls for
// screen readers, set on the controls' standard accessible objects through
// Windows' annotation service (IAccPropServices), which keeps them with the
// window: an edit box has no text of its own that names it.
#include "control_description.h"

#include <windows.h>

namespace lab5 {

void SetAccessibleTexts(HWND window, const ControlDescription& control);

}  // namespace lab5
