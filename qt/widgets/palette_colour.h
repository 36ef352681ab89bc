#pragma once
// Colours of controls live in their palettes; these read and set one role.
#include <QColor>
#include <QPalette>

class QWidget;

QColor PaletteColour(const QWidget* control, QPalette::ColorRole role);
void SetPaletteColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);
