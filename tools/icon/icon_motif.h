#pragma once
// The application icon: a glass plate seen edge-on with a red ray that bends
// towards the normal inside it and away from it outside, as in the diagram of
// the lab-work window. The motif is one list of shapes in a 32 x 32 grid that
// is both painted as pixels and written as SVG, so both stay the same picture.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The 16 colours of the classic Windows/VGA palette, the only colours the
// icon uses, so that a 4-bit icon holds it exactly.
const QVector<QColor>& IconPalette();

struct IconFill {
    QRectF rect;
    QColor colour;
};

struct IconStroke {
    QVector<QPointF> points;
    QColor colour;
    double width;
};

struct IconMotif {
    static constexpr int Size = 32;
    QVector<IconFill> fills;      // painted first
    QVector<IconStroke> strokes;  // painted over the fills, in order
};

const IconMotif& LabIconMotif();

// Size x Size, ARGB32, drawn without antialiasing: every pixel is either
// fully transparent or one of the palette's colours.
QImage PaintIcon(const IconMotif& motif);

// The same shapes as a scalable SVG document.
QString IconSvg(const IconMotif& motif);
