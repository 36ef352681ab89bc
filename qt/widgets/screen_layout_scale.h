#pragma once
// The windows' layout on a screen of another density than the designed 96
// pixels per inch, by the rule both desktop editions follow (density_scale.h).
// Qt's own scaling multiplies by the pixels per inch / 96 instead (x 1.5 at
// 144 where the rule gives 20/13), so the program takes it over: Qt then
// works in the screen's own pixels, and the forms scale their descriptions'
// positions, sizes and font heights as they load them.
#include "density_scale.h"

// Turns Qt's own scaling off; called before the application object exists.
void TakeOverDensityScaling();

// The scale for the primary screen's density, the same for the program's
// whole run; asked once the application object exists.
const lab5::LayoutScale& ScreenLayoutScale();
