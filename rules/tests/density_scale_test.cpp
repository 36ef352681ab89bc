/*
 * Checks the scale at three screen densities: first the text height reckoned from the density,
 * then lengths multiplied by it. Lengths follow the rounded text height, not the density itself,
 * so at 120 pixels per inch they grow by 16/13 rather than 120/96.
 */
#include "density_scale.h"

#include <gtest/gtest.h>

using namespace lab5;

struct Density {
    int pixelsPerInch;
    int textHeight;
    // The entry window's 534 × 277, the lab-work table's 190-pixel column
    // and the memo's -16 font, as the layout multiplies them by
    // textHeight / 13, rounded to the nearest pixel.
    int width, height, column, fontHeight;
};

class DensityScaleTest : public testing::TestWithParam<Density> {};

TEST_P(DensityScaleTest, ScalesByTheFormFontsTextHeightOver13)
{
    const Density& density = GetParam();
    const LayoutScale scale = DensityScale(density.pixelsPerInch);
    // At 144 the exact height is 19.5, so the expected 20 also checks that a half is rounded up.
    EXPECT_EQ(scale.textHeight, density.textHeight);
    EXPECT_EQ(scale(534), density.width);
    EXPECT_EQ(scale(277), density.height);
    EXPECT_EQ(scale(190), density.column);
    // A negative length must round away from zero: -19.69 becomes -20, where adding a half and
    // then truncating would give -19.
    EXPECT_EQ(scale(-16), density.fontHeight);
    EXPECT_EQ(scale(0), 0);
}

// 13 × 120 / 96 = 16.25 and 13 × 144 / 96 = 19.5; 534 × 20 / 13 = 821.54,
// 277 × 16 / 13 = 340.92, 190 × 20 / 13 = 292.31, 16 × 16 / 13 = 19.69.
INSTANTIATE_TEST_SUITE_P(Screens, DensityScaleTest,
                         testing::Values(Density{96, 13, 534, 277, 190, -16}, Density{120, 16, 657, 341, 234, -20},
                                         Density{144, 20, 822, 426, 292, -25}));

// Without the fall-back to the designed density, 0 would give a text height of 0 and shrink every
// length to nothing.
TEST(DensityScale, AnUnknownDensityIsTheDesignedOne)
{
    EXPECT_EQ(DensityScale(0).textHeight, DesignedTextHeight);
    EXPECT_EQ(DensityScale(-1).textHeight, DesignedTextHeight);
}
