/*
 * Reads and replaces single colours in a widget's palette.
 */
#include "palette_colour.h"

#include <QWidget>

QColor PaletteColour(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

void SetPaletteColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is changed as a copy; setPalette hands it back to the control.
    QPalette colours = control->palette();
    colours.setColor(role, colour);
    control->setPalette(colours);
}
