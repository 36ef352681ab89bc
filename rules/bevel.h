#pragma once
// The bevelled edges of the panels and of the grid's header cells, as lines
// in colour roles, so that every edition draws the same pixels: a bevel is
// nested one-pixel rectangles, each with its top and left edges in one
// colour and its right and bottom edges in the other, the right and bottom
// edges taking the top-right and bottom-left corners, as the window system
// draws its raised and sunken edges.
#include <vector>

namespace lab5 {

enum class BevelColour { Face, Highlight, Shadow };

// A filled rectangle, in the coordinates of the area given.
struct BevelLine {
    int left = 0, top = 0, width = 0, height = 0;
    BevelColour colour = BevelColour::Face;
    bool operator==(const BevelLine&) const = default;
};

struct BevelArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// `rings` nested one-pixel rectangles from the area's edge inwards; fewer
// where the area runs out.
std::vector<BevelLine> BevelLines(BevelArea area, int rings, BevelColour topLeft, BevelColour bottomRight);

// A panel's client area from the outside in: the face over all of it, the
// raised outer bevel, a band of face borderWidth wide, the lowered inner
// bevel, and the face inside.
std::vector<BevelLine> PanelLines(int width, int height, int bevelWidth, int borderWidth);

}  // namespace lab5
