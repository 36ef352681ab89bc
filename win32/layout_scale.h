#pragma once
// The layout's scale (density_scale.h) for the screen Windows reports.
#include "density_scale.h"

#include <windows.h>

namespace lab5 {

// The scale for the screen of the window (of the whole desktop before any
// window exists).
LayoutScale ScreenLayoutScale(HWND window);

}  // namespace lab5
