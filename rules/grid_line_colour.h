#pragma once
// The colour of the lines between a grid's cells, from the system's colours:
// the button face, as the header cells are, where it stands out from the
// data cells' window colour by a contrast ratio of 3:1 (the ratio WCAG 2
// asks of the parts of a graphic that carry meaning: the lines tell which
// value belongs to which row and trial); otherwise the first colour on the
// way from the face to the window text that does. Many themes give a face
// so close to the window colour that lines in it cannot be seen.

namespace lab5 {

struct RgbColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const RgbColour&) const = default;
};

RgbColour GridLineColour(RgbColour buttonFace, RgbColour window, RgbColour windowText);

}  // namespace lab5
