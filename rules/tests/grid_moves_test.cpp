#include "grid_moves.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

struct MoveCase {
    GridCell from;
    const char* key;
    GridCell to;
};

// The table is 6 × 4 with one header column and row: the trials' cells run
// from (1, 1) to (5, 3).
TEST(GridMoves, EachKeyMovesTheCurrentCellWithinTheTrials)
{
    const MoveCase cases[] = {
        {{2, 2}, "ArrowLeft", {1, 2}},
        {{2, 2}, "ArrowRight", {3, 2}},
        {{2, 2}, "ArrowUp", {2, 1}},
        {{2, 2}, "ArrowDown", {2, 3}},
        {{3, 2}, "Home", {1, 2}},
        {{3, 2}, "End", {5, 2}},
        // At the edges nothing moves onto a header or out of the table.
        {{1, 1}, "ArrowLeft", {1, 1}},
        {{1, 1}, "ArrowUp", {1, 1}},
        {{5, 3}, "ArrowRight", {5, 3}},
        {{5, 3}, "ArrowDown", {5, 3}},
        {{1, 3}, "Home", {1, 3}},
        {{5, 1}, "End", {5, 1}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<GridKey> key = GridKeyNamed(c.key);
        ASSERT_TRUE(key);
        EXPECT_EQ(MovedCell(c.from, *key), c.to);
    }
}

TEST(GridMoves, OtherKeysMoveNothing)
{
    for (const char* name : {"Tab", "PageDown", "a", "", "arrowleft", "Left"})
        EXPECT_FALSE(GridKeyNamed(name)) << name;
}

}  // namespace
