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

const QColor kBackground(153, 216, 233);

constexpr double kThick = 3.0;  // surfaces, break lines, rays
constexpr double kThin = 1.0;   // construction and dimension lines

constexpr double kUpperY = 250;
constexpr double kLowerY = 410;
constexpr double kPlateLeft = 32;
constexpr double kPlateRight = 490;
constexpr double kExtensionEnd = 575;
constexpr double kThicknessDimensionX = 543;
constexpr double kDepthDimensionX = 284;

// The ray enters at the lower surface at kEntry, leaves the upper surface at
// kExit (B) and goes on to the upper left. Seen from above, it seems to come
// from kImage (A) on the vertical through kEntry: A lies on the backward
// continuation of the outgoing ray, so the picture's angles satisfy
// sin i' / sin i of an ordinary glass (about 1.55).
constexpr QPointF kEntry(259, 410);
constexpr QPointF kExit(160, 250);
constexpr QPointF kImage(259, 321);
constexpr double kRayEndX = 18;

QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

QPointF RayEnd() {
  const QPointF back = kExit - kImage;  // direction of the outgoing ray
  return kExit + back * ((kRayEndX - kExit.x()) / back.x());
}

QPen Pen(double width, Qt::PenCapStyle cap = Qt::FlatCap) {
  return QPen(Qt::black, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// A filled arrowhead with its tip at `tip`, pointing along `direction`.
void DrawArrowhead(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth) {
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
void DrawVerticalDimension(QPainter& p, double x, double top, double bottom) {
  p.setPen(Pen(kThin));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  DrawArrowhead(p, QPointF(x, top), QPointF(0, -1), 12, 4);
  DrawArrowhead(p, QPointF(x, bottom), QPointF(0, 1), 12, 4);
}

// A break line closing a cut end of the plate: one full sine wave between the
// surfaces, so that both surfaces end where it starts and stops.
void DrawBreakLine(QPainter& p, double x, double amplitude) {
  QPainterPath wave(QPointF(x, kUpperY));
  constexpr int kSteps = 64;
  for (int s = 1; s <= kSteps; ++s) {
    const double t = static_cast<double>(s) / kSteps;
    wave.lineTo(x + amplitude * std::sin(2 * std::numbers::pi * t), kUpperY + t * (kLowerY - kUpperY));
  }
  p.setPen(Pen(kThick, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

// The smaller arc of radius r around `centre` between two directions.
void DrawAngleArc(QPainter& p, QPointF centre, QPointF from, QPointF to, double r) {
  double a = std::atan2(from.y(), from.x());
  double b = std::atan2(to.y(), to.x());
  if (b - a > std::numbers::pi) b -= 2 * std::numbers::pi;
  if (a - b > std::numbers::pi) b += 2 * std::numbers::pi;
  QPainterPath arc;
  constexpr int kSteps = 32;
  for (int s = 0; s <= kSteps; ++s) {
    const double t = a + (b - a) * s / kSteps;
    const QPointF point = centre + QPointF(std::cos(t), std::sin(t)) * r;
    if (s == 0) arc.moveTo(point); else arc.lineTo(point);
  }
  p.setPen(Pen(kThin + 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
}

QPointF Bisector(QPointF a, QPointF b) { return Unit(Unit(a) + Unit(b)); }

QFont CheckedFont(const QString& family, int pixelSize, bool bold, bool italic, const QString& text) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::NoFontMerging);
  if (QFontInfo(font).family() != family) throw std::runtime_error(("font not found: " + family).toStdString());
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
void DrawLabel(QPainter& p, QPointF centre, const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  path.translate(centre - path.boundingRect().center());
  p.fillPath(path, Qt::black);
}

}  // namespace

QImage DrawDiagram() {
  const QString prime = QString(QChar(0x2032));
  const QString de = QString(QChar(0x0414));
  const QFont letters = CheckedFont("Liberation Sans", 26, true, false, "ABCdh" + de + prime);
  const QFont angles = CheckedFont("Liberation Serif", 26, false, true, "i" + prime);

  QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Pixel centres: 1- and 3-pixel lines at whole coordinates then cover whole
  // pixels and stay crisp instead of smearing over two rows.
  p.translate(0.5, 0.5);

  const QPointF rayEnd = RayEnd();
  const QPointF up(0, -1);
  const QPointF down(0, 1);
  const QPointF inside = kEntry - kExit;   // from B down to the entry point
  const QPointF outgoing = rayEnd - kExit; // from B up to C
  const QPointF toExit = kExit - kEntry;
  const QPointF fromImage = kExit - kImage;

  // The plate, cut at both ends, and its thickness.
  p.setPen(Pen(kThick));
  p.drawLine(QPointF(kPlateLeft, kUpperY), QPointF(kPlateRight, kUpperY));
  p.drawLine(QPointF(kPlateLeft, kLowerY), QPointF(kPlateRight, kLowerY));
  DrawBreakLine(p, kPlateLeft, -8);
  DrawBreakLine(p, kPlateRight, 10);
  p.setPen(Pen(kThin));
  p.drawLine(QPointF(kPlateRight, kUpperY), QPointF(kExtensionEnd, kUpperY));
  p.drawLine(QPointF(kPlateRight, kLowerY), QPointF(kExtensionEnd, kLowerY));
  DrawVerticalDimension(p, kThicknessDimensionX, kUpperY, kLowerY);
  DrawLabel(p, {561, 333}, "d", letters);
  DrawLabel(p, {497, 224}, de + prime, letters);
  DrawLabel(p, {497, 437}, de, letters);

  // Construction: the vertical through the entry point, the normal at B, the
  // backward continuation of the outgoing ray to A and the depth h of A.
  p.setPen(Pen(kThin));
  p.drawLine(kEntry, QPointF(kEntry.x(), 235));
  p.drawLine(QPointF(kExit.x(), 196), QPointF(kExit.x(), 295));
  p.drawLine(kImage, QPointF(305, kImage.y()));
  QPen dashed = Pen(2);
  dashed.setDashPattern({4, 3});
  p.setPen(dashed);
  p.drawLine(kExit, kImage);
  DrawVerticalDimension(p, kDepthDimensionX, kUpperY, kImage.y());
  DrawLabel(p, {300, 287}, "h", letters);
  DrawLabel(p, {280, 343}, "A", letters);
  DrawLabel(p, {180, 226}, "B", letters);

  // The ray.
  p.setPen(Pen(kThick, Qt::RoundCap));
  const QPointF ray[] = {kEntry, kExit, rayEnd};
  p.drawPolyline(ray, 3);
  DrawArrowhead(p, kEntry + toExit * 0.55, toExit, 18, 6);
  DrawArrowhead(p, rayEnd, outgoing, 18, 6);
  DrawLabel(p, {62, 152}, "C", letters);

  // The angles: i' of the outgoing ray at B and seen from A, i of the ray in
  // the plate at B and at the entry point.
  DrawAngleArc(p, kExit, up, outgoing, 34);
  DrawLabel(p, kExit + Bisector(up, outgoing) * 52, "i" + prime, angles);
  DrawAngleArc(p, kExit, down, inside, 30);
  DrawLabel(p, kExit + Bisector(down, inside) * 48, "i", angles);
  DrawAngleArc(p, kImage, up, fromImage, 24);
  DrawLabel(p, kImage + Bisector(up, fromImage) * 40, "i" + prime, angles);
  DrawAngleArc(p, kEntry, up, toExit, 46);
  DrawLabel(p, kEntry + Bisector(up, toExit) * 64, "i", angles);

  p.end();
  return image.convertToFormat(QImage::Format_RGB888);
}
