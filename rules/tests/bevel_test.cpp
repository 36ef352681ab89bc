#include "bevel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lab5;

namespace {

// The lines painted in order onto a picture of letters: '.' face,
// 'H' highlight, 'S' shadow.
std::vector<std::string> Painted(int width, int height, const std::vector<BevelLine>& lines)
{
    std::vector<std::string> rows(height, std::string(width, '?'));
    for (const BevelLine& line : lines) {
        const char letter = line.colour == BevelColour::Highlight ? 'H'
                            : line.colour == BevelColour::Shadow  ? 'S'
                                                                  : '.';
        for (int y = line.top; y < line.top + line.height; ++y)
            for (int x = line.left; x < line.left + line.width; ++x)
                rows.at(y).at(x) = letter;
    }
    return rows;
}

// A raised outer bevel, the band, a lowered inner bevel and the face inside,
// two rings each: every ring's top-right and bottom-left corner pixels are
// those of its right and bottom edges.
TEST(Bevel, PanelRingsFromTheOutsideIn)
{
    EXPECT_EQ(Painted(12, 11, PanelLines(12, 11, 2, 1)),
              (std::vector<std::string>{
                  "HHHHHHHHHHHS",
                  "HHHHHHHHHHSS",
                  "HH........SS",
                  "HH.SSSSSH.SS",
                  "HH.SSSSHH.SS",
                  "HH.SS..HH.SS",
                  "HH.SHHHHH.SS",
                  "HH.HHHHHH.SS",
                  "HH........SS",
                  "HSSSSSSSSSSS",
                  "SSSSSSSSSSSS",
              }));
}

// The grid's header cells: one raised ring.
TEST(Bevel, OneRingAroundACell)
{
    EXPECT_EQ(Painted(4, 3, BevelLines({0, 0, 4, 3}, 1, BevelColour::Highlight, BevelColour::Shadow)),
              (std::vector<std::string>{"HHHS", "H??S", "SSSS"}));
}

// Rings stop where the area runs out, and none is drawn outside it; a
// one-pixel ring is its right and bottom edges.
TEST(Bevel, NoRingsBeyondASmallArea)
{
    EXPECT_EQ(Painted(3, 3, BevelLines({0, 0, 3, 3}, 5, BevelColour::Highlight, BevelColour::Shadow)),
              (std::vector<std::string>{"HHS", "HSS", "SSS"}));
}

}  // namespace
