#include "TMemo.h"

#include "palette_colour.h"

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab and Shift+Tab move between the window's controls, as in every
    // other control; the memo takes no tab characters.
    setTabChangesFocus(true);
}

QColor TMemo::Color() const
{
    return PaletteColour(this, QPalette::Base);
}

void TMemo::SetColor(const QColor& colour)
{
    SetPaletteColour(this, QPalette::Base, colour);
}
