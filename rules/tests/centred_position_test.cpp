/*
 * Places one window size in several areas and compares the top-left corner with fixed
 * expectations.
 */
#include "centred_position.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

// The entry window's outer size.
constexpr ScreenSize EntryWindow{534, 277};

TEST(CentredPositionTest, CentresRoundingTowardsZeroAndNeverBeforeTheArea)
{
    // On 1024 × 768 the spare room is 490 and 491, and both halve to 245. In the area at (100, 50)
    // it is 266 and 323, giving 100 + 133 = 233 and 50 + 161 = 211. With the negative origin, the
    // offset 373 is added to -1280 and -200.
    const struct {
        const char* what;
        ScreenRectangle area;
        ScreenPoint frame;
    } cases[] = {
        {"a screen, odd room rounded down", {0, 0, 1024, 768}, {245, 245}},
        {"a larger screen", {0, 0, 1280, 1024}, {373, 373}},
        {"a work area away from the origin", {100, 50, 800, 600}, {233, 211}},
        {"an area smaller than the window: its top-left corner", {100, 50, 300, 200}, {100, 50}},
        {"an area left of and above the origin", {-1280, -200, 1280, 1024}, {-907, 173}},
    };
    for (const auto& placed : cases) {
        SCOPED_TRACE(placed.what);
        const ScreenPoint position = CentredPosition(placed.area, EntryWindow);
        EXPECT_EQ(position.x, placed.frame.x);
        EXPECT_EQ(position.y, placed.frame.y);
    }
}

}  // namespace
