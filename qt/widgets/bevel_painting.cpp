/*
 * Paints ready-made bevel lines as filled rectangles in the order given, so a later line covers an
 * earlier one where they overlap.
 */
#include "bevel_painting.h"

#include <QPainter>

void PaintBevel(QPainter& painter, QPoint origin, const std::vector<lab5::BevelLine>& lines,
                const BevelColours& colours)
{
    for (const lab5::BevelLine& line : lines) {
        // A line that is neither highlight nor shadow takes the face colour.
        const QColor& colour = line.colour == lab5::BevelColour::Highlight ? colours.highlight
                               : line.colour == lab5::BevelColour::Shadow  ? colours.shadow
                                                                           : colours.face;
        painter.fillRect(origin.x() + line.left, origin.y() + line.top, line.width, line.height, colour);
    }
}
