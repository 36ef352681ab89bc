#pragma once
// The bevels' lines (rules/bevel.h) painted in the system's colours: the
// face in the button face, the highlight and the shadow in the buttons'.
#include "bevel.h"

#include <vector>
#include <windows.h>

namespace lab5 {

// Each line at its place from origin.
void PaintBevel(HDC dc, POINT origin, const std::vector<BevelLine>& lines);

}  // namespace lab5
