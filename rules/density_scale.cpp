#include "density_scale.h"

#include <cstdint>

namespace lab5 {

namespace {

// number × numerator / denominator to the nearest integer, halves away from
// zero; denominator > 0.
int ScaledRounded(int number, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

}  // namespace

int LayoutScale::operator()(int length) const
{
    return ScaledRounded(length, textHeight, DesignedTextHeight);
}

LayoutScale DensityScale(int pixelsPerInch)
{
    return {ScaledRounded(
        DesignedTextHeight, pixelsPerInch > 0 ? pixelsPerInch : DesignedPixelsPerInch, DesignedPixelsPerInch)};
}

}  // namespace lab5
