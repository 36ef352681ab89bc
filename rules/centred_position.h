#pragma once
// Where a window is put that is centred on an area (the screen's work area,
// or its owner's frame): each offset rounded towards zero, and never above or
// left of the area, so that a window larger than the area shows its
// top-left corner with its caption.

namespace lab5 {

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize {
    int width = 0, height = 0;
};

struct ScreenRectangle {
    int x = 0, y = 0, width = 0, height = 0;
};

// The top-left corner of a frame of size outer.
ScreenPoint CentredPosition(ScreenRectangle area, ScreenSize outer);

}  // namespace lab5
