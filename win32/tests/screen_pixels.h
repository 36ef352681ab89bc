#pragma once
// What the screen shows, read back pixel by pixel: a rectangle of it taken
// at once from the X server that wine shows its windows on, with
// ImageMagick's import (Debian package imagemagick), which wine starts as
// the Unix program it is. Wine's own screen device context cannot be read
// back: it gives black where another program's windows are.
#include <cstdint>
#include <vector>
#include <windows.h>

namespace lab5::driver {

class ScreenPixels {
public:
    // The rectangle in screen coordinates, which are the X screen's.
    explicit ScreenPixels(RECT area);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // From the rectangle's top-left corner.
    COLORREF At(int x, int y) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace lab5::driver
