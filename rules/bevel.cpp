/*
 * Builds bevels as filled rectangles to be painted in list order, since later ones cover earlier
 * ones: PanelLines lays the face first, then two sets from BevelLines.
 */
#include "bevel.h"

namespace lab5 {

std::vector<BevelLine> BevelLines(BevelArea area, int rings, BevelColour topLeft, BevelColour bottomRight)
{
    std::vector<BevelLine> lines;
    for (int i = 0; i < rings && area.width > 0 && area.height > 0; ++i) {
        // One pixel short, to leave the top-right corner to the right edge: at width 10 this
        // covers columns 0 to 8.
        lines.push_back({area.left, area.top, area.width - 1, 1, topLeft});
        lines.push_back({area.left, area.top, 1, area.height - 1, topLeft});
        lines.push_back({area.left + area.width - 1, area.top, 1, area.height, bottomRight});
        lines.push_back({area.left, area.top + area.height - 1, area.width, 1, bottomRight});
        // Each ring takes a pixel from every side, so a 5 x 5 area yields at most three rings: 5,
        // 3, 1.
        area = {area.left + 1, area.top + 1, area.width - 2, area.height - 2};
    }
    return lines;
}

std::vector<BevelLine> PanelLines(int width, int height, int bevelWidth, int borderWidth)
{
    std::vector<BevelLine> lines{{0, 0, width, height, BevelColour::Face}};
    const auto outer = BevelLines({0, 0, width, height}, bevelWidth, BevelColour::Highlight, BevelColour::Shadow);
    lines.insert(lines.end(), outer.begin(), outer.end());
    // With bevelWidth 1, borderWidth 2 and width 100, the inner bevel starts at 3 and is 94 wide.
    const int inset = bevelWidth + borderWidth;
    const auto inner = BevelLines(
        {inset, inset, width - 2 * inset, height - 2 * inset}, bevelWidth, BevelColour::Shadow, BevelColour::Highlight);
    lines.insert(lines.end(), inner.begin(), inner.end());
    return lines;
}

}  // namespace lab5
