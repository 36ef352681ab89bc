/*
 * Fills each bevel line as a solid rectangle, shifted by origin, in a system colour chosen by the
 * line's kind.
 */
#include "bevel_painting.h"

namespace lab5 {

void PaintBevel(HDC dc, POINT origin, const std::vector<BevelLine>& lines)
{
    for (const BevelLine& line : lines) {
        const int colour = line.colour == BevelColour::Highlight ? COLOR_BTNHIGHLIGHT
                           : line.colour == BevelColour::Shadow  ? COLOR_BTNSHADOW
                                                                 : COLOR_BTNFACE;
        // FillRect leaves out the right and bottom edges: left 2 with width 3 covers pixels 2 to
        // 4.
        const RECT filled{origin.x + line.left,
                          origin.y + line.top,
                          origin.x + line.left + line.width,
                          origin.y + line.top + line.height};
        FillRect(dc, &filled, GetSysColorBrush(colour));
    }
}

}  // namespace lab5
