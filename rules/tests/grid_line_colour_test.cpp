#include "grid_line_colour.h"

#include <gtest/gtest.h>
#include <ostream>

namespace lab5 {

void PrintTo(const RgbColour& colour, std::ostream* out)
{
    *out << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

namespace {

// Expectations worked out apart from this code with WCAG 2's relative
// luminance: on white, 148 is the lightest grey with a ratio of 3:1 (3.03;
// 149 gives 2.99).
TEST(GridLineColour, IsTheFaceWhereItStandsOutElseTheFirstColourTowardsTheTextThatDoes)
{
    const RgbColour white{255, 255, 255}, black{0, 0, 0};
    const struct {
        const char* theme;
        RgbColour face, window, text, line;
    } cases[] = {
        {"light grey face on white", {240, 240, 240}, white, black, {148, 148, 148}},
        {"warm face on white: the hue kept", {212, 208, 200}, white, black, {151, 148, 143}},
        {"a face dark enough already", {100, 100, 100}, white, black, {100, 100, 100}},
        {"dark theme: towards the light text", {60, 60, 60}, {30, 30, 30}, {255, 255, 255}, {105, 105, 105}},
        {"no colour on the way stands out: the text",
         {200, 200, 200},
         {128, 128, 128},
         {140, 140, 140},
         {140, 140, 140}},
    };
    for (const auto& theme : cases) {
        SCOPED_TRACE(theme.theme);
        EXPECT_EQ(GridLineColour(theme.face, theme.window, theme.text), theme.line);
    }
}

}  // namespace
}  // namespace lab5
