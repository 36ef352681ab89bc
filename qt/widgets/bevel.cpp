/*
 * Draws a bevel as nested rings of filled one-pixel strips, each ring one pixel further in.
 */
#include "bevel.h"

#include <QPainter>

void DrawBevel(QPainter& painter, const QRect& bounds, int width, const QColor& topLeft, const QColor& bottomRight)
{
    for (int i = 0; i < width; ++i) {
        const QRect r = bounds.adjusted(i, i, -i, -i);
        // The light strips stop a pixel short, leaving the top-right and bottom-left corners to
        // the dark ones.
        painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    }
}
