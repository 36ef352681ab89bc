/*
 * Sets up a wrapping, sunken text box with a permanent vertical scroll bar; its colour lives in
 * the palette's Base role, with no copy kept here.
 */
#include "TMemo.h"

#include "palette_colour.h"

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QColor TMemo::Color() const
{
    return PaletteColour(this, QPalette::Base);
}

void TMemo::SetColor(const QColor& colour)
{
    SetPaletteColour(this, QPalette::Base, colour);
}
