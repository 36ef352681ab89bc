#pragma once
// The diagram of the lab-work window: a ray refracted by a plane-parallel
// plate, with the construction the student uses to find the refractive index
// from the plate thickness d and the apparent depth h.
#include <QImage>

inline constexpr int DiagramWidth = 625;
inline constexpr int DiagramHeight = 525;

// Draws the diagram at DiagramWidth x DiagramHeight, RGB. Needs a
// QGuiApplication for the fonts; throws std::runtime_error when a font the
// letters need is missing, so that no picture with substitute glyphs is made.
QImage DrawDiagram();
