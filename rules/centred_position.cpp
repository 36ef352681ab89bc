/*
 * Halves the spare room on each axis and counts a negative one as none.
 */
#include "centred_position.h"

#include <algorithm>

namespace lab5 {

ScreenPoint CentredPosition(ScreenRectangle area, ScreenSize outer)
{
    return {area.x + std::max(0, (area.width - outer.width) / 2),
            area.y + std::max(0, (area.height - outer.height) / 2)};
}

}  // namespace lab5
