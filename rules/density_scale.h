#pragma once
// The windows were laid out at 96 pixels per inch for a form font whose text
// is 13 pixels high. On a denser screen the form font's height grows with the
// pixels per inch; where its text height is then other than 13, every
// position, size and font height of the window and its controls grows by the
// new text height / 13 (20/13 at 144 pixels per inch, 16/13 at 120). Both
// desktop editions lay their windows out so.

namespace lab5 {

inline constexpr int DesignedTextHeight = 13;
inline constexpr int DesignedPixelsPerInch = 96;

struct LayoutScale {
    int textHeight = DesignedTextHeight;

    // A designed length, rounded to the nearest pixel (halves away from
    // zero, as Windows' MulDiv rounds).
    int operator()(int length) const;
};

// The scale for a screen of `pixelsPerInch`. The form font's text height is
// reckoned from the density rather than measured, as the font's stand-ins
// are a pixel lower or higher than the font itself.
LayoutScale DensityScale(int pixelsPerInch);

}  // namespace lab5
