#pragma once
// The shape of a window's layout as window_layout.py writes it from the
// window's description (forms/*.ui): places and sizes in pixels at 96 pixels
// per inch, for a form text height of 13 pixels.

namespace lab5 {

// A colour as Windows' COLORREF (0x00BBGGRR), or NoColour where the
// description leaves the control's default.
inline constexpr int NoColour = -1;

struct FontDescription {
    // Null where the description leaves the control's default font.
    const wchar_t* family = nullptr;
    // Negative: the character height in pixels.
    int height = 0;
    bool bold = false;
    bool italic = false;
};

struct FormDescription {
    const wchar_t* caption;
    int left, top, width, height;
    int colour;
    // Shown at the end of its construction.
    bool visible;
    // Above every other window while it is visible.
    bool stayOnTop;
    // Centred on the screen when first shown, else at its place.
    bool centred;
    // Maximised when shown.
    bool maximised;
};

struct ControlDescription {
    const wchar_t* name;
    // The control it lies in; null for the window itself.
    const ControlDescription* parent;
    // Relative to the parent's client area.
    int left, top, width, height;
    const wchar_t* text;
    // What screen readers say of the control, where its own text does not.
    const wchar_t* accessibleName;
    const wchar_t* accessibleDescription;
    FontDescription font;
    int fontColour;
    int colour;
    // The settings of the controls' kinds; 0 where the description has none.
    int maxLength;
    int bevelWidth;
    int borderWidth;
    int columnCount;
    int rowCount;
    int rowHeight;
    // The picture's resource name: its file in resources/.
    const wchar_t* picture;
    // The caption of a grid's context menu entry that copies the selection.
    const wchar_t* copyCaption;
};

}  // namespace lab5
