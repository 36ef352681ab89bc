/*
 * Checks the placement arithmetic on bare rectangles, without a window or a window system. A table
 * of areas and outer sizes exercises FramePosition, and one designed rectangle under several frame
 * extents exercises ClientRectangle.
 */
#include "window_placement.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

namespace {

// The entry window's designed bounds, frame included.
const QRect EntryWindow(406, 325, 534, 277);

TEST(WindowPlacementTest, PutsTheFrameAtTheDesignedPositionOrCentresIt)
{
    // Centring halves the spare room: (1024 - 534) / 2 = 245, and (768 - 277) / 2 = 245.5 gives
    // 245. An area away from the origin adds its corner: 100 + 133 = 233, 50 + 161 = 211. In the
    // last case the spare width is 300 - 534 = -234, and the area's corner is expected, not a
    // point outside it.
    const struct {
        const char* what;
        WindowPlacement::Rule rule;
        QRect area;
        QSize outer;
        QPoint frame;
    } cases[] = {
        {"designed, wherever the screen",
         WindowPlacement::AtDesignedPosition,
         {0, 0, 1024, 768},
         {534, 277},
         {406, 325}},
        {"centred on the screen, odd room rounded down",
         WindowPlacement::CentredOnArea,
         {0, 0, 1024, 768},
         {534, 277},
         {245, 245}},
        {"centred before the frame is known",
         WindowPlacement::CentredOnArea,
         {0, 0, 1280, 1024},
         {534, 277},
         {373, 373}},
        {"centred on an owner's frame away from the origin",
         WindowPlacement::CentredOnArea,
         {100, 50, 800, 600},
         {534, 277},
         {233, 211}},
        {"an area smaller than the window: its top-left corner",
         WindowPlacement::CentredOnArea,
         {100, 50, 300, 200},
         {534, 277},
         {100, 50}},
    };
    for (const auto& placed : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which case failed.
        SCOPED_TRACE(placed.what);
        EXPECT_EQ(WindowPlacement(EntryWindow).FramePosition(placed.rule, placed.area, placed.outer), placed.frame);
    }
}

// The frame's extents come off the designed size: the client area is what
// makes the frame land on the designed bounds.
TEST(WindowPlacementTest, ClientAreaLeavesRoomForTheFrame)
{
    const WindowPlacement labWork(QRect(263, 196, 870, 500));
    // Uneven extents show a mixed-up side: top 196 + 23 = 219, height 500 - 23 - 4 = 473.
    EXPECT_EQ(labWork.ClientRectangle({263, 196}, QMargins(4, 23, 4, 4)), QRect(267, 219, 862, 473));
    EXPECT_EQ(labWork.ClientRectangle({263, 196}, QMargins()), QRect(263, 196, 870, 500));
    EXPECT_EQ(labWork.ClientRectangle({0, 0}, QMargins(1, 1, 1, 1)), QRect(1, 1, 868, 498));
}

}  // namespace
