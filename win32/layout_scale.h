#pragma once
// The windows were laid out at 96 pixels per inch for a form font whose text
// is 13 pixels high. On a denser screen the form font's height grows with the
// pixels per inch; where its text height is then other than 13, every
// position, size and font height of the window and its controls grows by the
// new text height / 13.
#include <windows.h>

namespace lab5 {

inline constexpr int DesignedTextHeight = 13;

struct LayoutScale {
    int textHeight = DesignedTextHeight;

    int operator()(int length) const { return MulDiv(length, textHeight, DesignedTextHeight); }
};

// The scale for the screen of the window (of the whole desktop before any
// window exists).
LayoutScale ScreenLayoutScale(HWND window);

}  // namespace lab5
