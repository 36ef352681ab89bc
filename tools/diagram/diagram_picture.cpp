#include "diagram_picture.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

const QColor Background(153, 216, 233);

constexpr double Thick = 3.0;  // surfaces, break lines, rays
constexpr double Thin = 1.0;   // construction and dimension lines

constexpr double UpperY = 250;
constexpr double LowerY = 410;
constexpr double PlateLeft = 32;
constexpr double PlateRight = 490;
constexpr double ExtensionEnd = 575;
constexpr double ThicknessDimensionX = 543;
constexpr double DepthDimensionX = 284;

// The ray enters at the lower surface at Entry, leaves the upper surface at
// Exit (B) and goes on to the upper left. Seen from above, it seems to come
// from Image (A) on the vertical through Entry: A lies on the backward
// continuation of the outgoing ray, so the picture's angles satisfy
// sin i' / sin i of an ordinary glass (about 1.55).
constexpr QPointF Entry(259, 410);
constexpr QPointF Exit(160, 250);
constexpr QPointF Image(259, 321);
constexpr double RayEndX = 18;

QPointF Unit(QPointF v)
{
    return v / std::hypot(v.x(), v.y());
}

QPointF RayEnd()
{
    const QPointF back = Exit - Image;  // direction of the outgoing ray
    return Exit + back * ((RayEndX - Exit.x()) / back.x());
}

QPen Pen(double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(Qt::black, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// A filled arrowhead with its tip at `tip`, pointing along `direction`.
void DrawArrowhead(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth)
{
    const QPointF along = Unit(direction);
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    const QPointF head[] = {tip, base + across * halfWidth, base - across * halfWidth};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head, 3);
    p.restore();
}

// A thin vertical dimension line between two levels, arrowheads touching both.
void DrawVerticalDimension(QPainter& p, double x, double top, double bottom)
{
    p.setPen(Pen(Thin));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    DrawArrowhead(p, QPointF(x, top), QPointF(0, -1), 12, 4);
    DrawArrowhead(p, QPointF(x, bottom), QPointF(0, 1), 12, 4);
}

// A break line closing a cut end of the plate: one full sine wave between the
// surfaces, so that both surfaces end where it starts and stops.
void DrawBreakLine(QPainter& p, double x, double amplitude)
{
    QPainterPath wave(QPointF(x, UpperY));
    constexpr int Steps = 64;
    for (int s = 1; s <= Steps; ++s) {
        const double t = static_cast<double>(s) / Steps;
        wave.lineTo(x + amplitude * std::sin(2 * std::numbers::pi * t), UpperY + t * (LowerY - UpperY));
    }
    p.setPen(Pen(Thick, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

// The smaller arc of radius r around `centre` between two directions.
void DrawAngleArc(QPainter& p, QPointF centre, QPointF from, QPointF to, double r)
{
    double a = std::atan2(from.y(), from.x());
    double b = std::atan2(to.y(), to.x());
    if (b - a > std::numbers::pi)
        b -= 2 * std::numbers::pi;
    if (a - b > std::numbers::pi)
        b += 2 * std::numbers::pi;
    QPainterPath arc;
    constexpr int Steps = 32;
    for (int s = 0; s <= Steps; ++s) {
        const double t = a + (b - a) * s / Steps;
        const QPointF point = centre + QPointF(std::cos(t), std::sin(t)) * r;
        if (s == 0)
            arc.moveTo(point);
        else
            arc.lineTo(point);
    }
    p.setPen(Pen(Thin + 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
}

QPointF Bisector(QPointF a, QPointF b)
{
    return Unit(Unit(a) + Unit(b));
}

QFont CheckedFont(const QString& family, int pixelSize, bool bold, bool italic, const QString& text)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error(("font not found: " + family).toStdString());
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : text.toUcs4()) {
        if (!raw.supportsCharacter(c)) {
            throw std::runtime_error(("font " + family + " has no glyph for " + QString::number(c, 16)).toStdString());
        }
    }
    return font;
}

// Letters are drawn centred on their ink, so the positions below are where
// the reader's eye puts them whatever the glyphs' side bearings.
void DrawLabel(QPainter& p, QPointF centre, const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    p.fillPath(path, Qt::black);
}

}  // namespace

QImage DrawDiagram()
{
    const QString prime = QString(QChar(0x2032));
    const QString de = QString(QChar(0x0414));
    const QFont letters = CheckedFont("Liberation Sans", 26, true, false, "ABCdh" + de + prime);
    const QFont angles = CheckedFont("Liberation Serif", 26, false, true, "i" + prime);

    QImage image(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
    image.fill(Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixel centres: 1- and 3-pixel lines at whole coordinates then cover whole
    // pixels and stay crisp instead of smearing over two rows.
    p.translate(0.5, 0.5);

    const QPointF rayEnd = RayEnd();
    const QPointF up(0, -1);
    const QPointF down(0, 1);
    const QPointF inside = Entry - Exit;     // from B down to the entry point
    const QPointF outgoing = rayEnd - Exit;  // from B up to C
    const QPointF toExit = Exit - Entry;
    const QPointF fromImage = Exit - Image;

    // The plate, cut at both ends, and its thickness.
    p.setPen(Pen(Thick));
    p.drawLine(QPointF(PlateLeft, UpperY), QPointF(PlateRight, UpperY));
    p.drawLine(QPointF(PlateLeft, LowerY), QPointF(PlateRight, LowerY));
    DrawBreakLine(p, PlateLeft, -8);
    DrawBreakLine(p, PlateRight, 10);
    p.setPen(Pen(Thin));
    p.drawLine(QPointF(PlateRight, UpperY), QPointF(ExtensionEnd, UpperY));
    p.drawLine(QPointF(PlateRight, LowerY), QPointF(ExtensionEnd, LowerY));
    DrawVerticalDimension(p, ThicknessDimensionX, UpperY, LowerY);
    DrawLabel(p, {561, 333}, "d", letters);
    DrawLabel(p, {497, 224}, de + prime, letters);
    DrawLabel(p, {497, 437}, de, letters);

    // Construction: the vertical through the entry point, the normal at B, the
    // backward continuation of the outgoing ray to A and the depth h of A.
    p.setPen(Pen(Thin));
    p.drawLine(Entry, QPointF(Entry.x(), 235));
    p.drawLine(QPointF(Exit.x(), 196), QPointF(Exit.x(), 295));
    p.drawLine(Image, QPointF(305, Image.y()));
    QPen dashed = Pen(2);
    dashed.setDashPattern({4, 3});
    p.setPen(dashed);
    p.drawLine(Exit, Image);
    DrawVerticalDimension(p, DepthDimensionX, UpperY, Image.y());
    DrawLabel(p, {300, 287}, "h", letters);
    DrawLabel(p, {280, 343}, "A", letters);
    DrawLabel(p, {180, 226}, "B", letters);

    // The ray.
    p.setPen(Pen(Thick, Qt::RoundCap));
    const QPointF ray[] = {Entry, Exit, rayEnd};
    p.drawPolyline(ray, 3);
    DrawArrowhead(p, Entry + toExit * 0.55, toExit, 18, 6);
    DrawArrowhead(p, rayEnd, outgoing, 18, 6);
    DrawLabel(p, {62, 152}, "C", letters);

    // The angles: i' of the outgoing ray at B and seen from A, i of the ray in
    // the plate at B and at the entry point.
    DrawAngleArc(p, Exit, up, outgoing, 34);
    DrawLabel(p, Exit + Bisector(up, outgoing) * 52, "i" + prime, angles);
    DrawAngleArc(p, Exit, down, inside, 30);
    DrawLabel(p, Exit + Bisector(down, inside) * 48, "i", angles);
    DrawAngleArc(p, Image, up, fromImage, 24);
    DrawLabel(p, Image + Bisector(up, fromImage) * 40, "i" + prime, angles);
    DrawAngleArc(p, Entry, up, toExit, 46);
    DrawLabel(p, Entry + Bisector(up, toExit) * 64, "i", angles);

    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}
