#pragma once
// The bevels' lines (rules/bevel.h) painted pixel by pixel, so that panels
// and grid header cells look the same on every platform style.
#include "bevel.h"

#include <QColor>
#include <QPoint>
#include <vector>

class QPainter;

struct BevelColours {
    QColor face, highlight, shadow;
};

// Each line at its place from origin, in its colour.
void PaintBevel(QPainter& painter, QPoint origin, const std::vector<lab5::BevelLine>& lines,
                const BevelColours& colours);
