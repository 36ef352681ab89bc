#pragma once
// The window system's bevelled edges, drawn pixel by pixel so that panels and
// grid header cells look the same on every platform style.
#include <QColor>
#include <QRect>

class QPainter;

// Nested one-pixel rectangles, the outermost on bounds: the top and left
// edges in topLeft, the right and bottom edges (with the corners they reach)
// in bottomRight.
void DrawBevel(QPainter& painter, const QRect& bounds, int width, const QColor& topLeft, const QColor& bottomRight);
