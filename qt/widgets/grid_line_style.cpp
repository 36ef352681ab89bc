/*
 * Answers the style hint for a table's grid line colour from the palette in the option, and passes
 * other hints on to the base style.
 */
#include "grid_line_style.h"

#include "grid_line_colour.h"

#include <QStyleOption>

namespace {

lab5::RgbColour Rgb(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

int GridLineStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    // Without an option there is no palette to work from, so the base style answers.
    if (hint != SH_Table_GridLineColor || !option)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    // The grid's colours do not fade when its window is inactive.
    const QPalette& colours = option->palette;
    const auto colour = [&colours](QPalette::ColorRole role) { return Rgb(colours.color(QPalette::Active, role)); };
    const lab5::RgbColour line =
        lab5::GridLineColour(colour(QPalette::Button), colour(QPalette::Base), colour(QPalette::Text));
    // The hint is an int carrying a packed opaque colour: white, 0xffffffff, comes out as -1.
    return static_cast<int>(qRgb(line.red, line.green, line.blue));
}
