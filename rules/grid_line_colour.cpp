#include "grid_line_colour.h"

#include <algorithm>
#include <cmath>

namespace lab5 {

namespace {

constexpr double MinimumContrast = 3.0;
// The steps from the face to the text colour: one per level of a channel.
constexpr int Steps = 255;

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(RgbColour colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double Contrast(RgbColour a, RgbColour b)
{
    const double lighter = std::max(Luminance(a), Luminance(b)), darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// step / Steps of the way from one channel value to another, rounded half
// away from the start.
int Between(int from, int to, int step)
{
    const int twice = 2 * (to - from) * step;
    return from + (twice + (twice >= 0 ? Steps : -Steps)) / (2 * Steps);
}

}  // namespace

RgbColour GridLineColour(RgbColour buttonFace, RgbColour window, RgbColour windowText)
{
    for (int step = 0; step <= Steps; ++step) {
        const RgbColour line{Between(buttonFace.red, windowText.red, step),
                             Between(buttonFace.green, windowText.green, step),
                             Between(buttonFace.blue, windowText.blue, step)};
        if (Contrast(line, window) >= MinimumContrast)
            return line;
    }
    return windowText;
}

}  // namespace lab5
