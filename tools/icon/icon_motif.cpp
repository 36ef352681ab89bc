/*
 * Holds the icon's palette and shapes and turns the shapes into either a pixel image or SVG text.
 * LabIconMotif takes its colours from IconPalette by index, and PaintIcon and IconSvg each walk
 * the motif they are given, fills before strokes, so later shapes cover earlier ones in both
 * outputs. The palette and the motif are built on first use and then shared by reference.
 */
#include "icon_motif.h"

#include <QPainter>
#include <QPen>

const QVector<QColor>& IconPalette()
{
    // The order matters: EncodeIco16 stores a pixel as its index here and writes transparent
    // pixels as index 0, which must stay black.
    static const QVector<QColor> palette = {
        {0, 0, 0},
        {128, 0, 0},
        {0, 128, 0},
        {128, 128, 0},
        {0, 0, 128},
        {128, 0, 128},
        {0, 128, 128},
        {192, 192, 192},
        {128, 128, 128},
        {255, 0, 0},
        {0, 255, 0},
        {255, 255, 0},
        {0, 0, 255},
        {255, 0, 255},
        {0, 255, 255},
        {255, 255, 255},
    };
    return palette;
}

// The aqua band starts at y = 10 and is 13 high, so it fills pixel rows 10 to 22; the navy lines
// at 10.5 and 22.5 fall on its first and last rows.
const IconMotif& LabIconMotif()
{
    const auto& c = IconPalette();
    const QColor navy = c[4], gray = c[8], red = c[9], aqua = c[14], white = c[15];
    // Lines of odd width lie on pixel centres (.5), even ones on pixel edges.
    static const IconMotif motif{
        {{QRectF(0, 10, 32, 13), aqua}},
        {
            // The plate's surfaces, with a glint under the upper one.
            {{QPointF(0, 10.5), QPointF(32, 10.5)}, navy, 1},
            {{QPointF(0, 22.5), QPointF(32, 22.5)}, navy, 1},
            {{QPointF(0, 11.5), QPointF(32, 11.5)}, white, 1},
            // The normal where the ray leaves the plate.
            {{QPointF(17.5, 1), QPointF(17.5, 19)}, gray, 1},
            // The ray: in from the lower right at 45 degrees, much steeper
            // inside the plate, out to the upper left parallel to where it came in.
            {{QPointF(32, 32), QPointF(22, 22), QPointF(18, 10), QPointF(8, 0)}, red, 2},
        },
    };
    return motif;
}

QImage PaintIcon(const IconMotif& motif)
{
    QImage image(IconMotif::Size, IconMotif::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Smoothed edges would give blended colours or partial alpha, which EncodeIco16 rejects with
    // an exception.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const IconFill& fill : motif.fills)
        p.fillRect(fill.rect, fill.colour);
    for (const IconStroke& stroke : motif.strokes) {
        p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()));
    }
    p.end();
    return image;
}

QString IconSvg(const IconMotif& motif)
{
    const int size = IconMotif::Size;
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
            .arg(size);
    for (const IconFill& fill : motif.fills) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(fill.rect.x())
                   .arg(fill.rect.y())
                   .arg(fill.rect.width())
                   .arg(fill.rect.height())
                   .arg(fill.colour.name());
    }
    for (const IconStroke& stroke : motif.strokes) {
        QString points;
        for (const QPointF& point : stroke.points) {
            if (!points.isEmpty())
                points += ' ';
            // A plain %1 formats numbers in the C locale, so 17.5 and 1 give "17.5,1" whatever the
            // user's decimal separator.
            points += QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        }
        // Without fill="none" SVG would fill the area the bent ray encloses with black.
        svg += QStringLiteral("  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                              "stroke-linejoin=\"miter\"/>\n")
                   .arg(points, stroke.colour.name())
                   .arg(stroke.width);
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}
