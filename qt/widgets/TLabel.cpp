/*
 * Keeps the label's two colours in palette roles and settles its size once loading is done. The
 * constructor fixes the roles that the colour getters and setters use, so a colour set here is the
 * one painted.
 */
#include "TLabel.h"

#include "loaded_event.h"
#include "palette_colour.h"

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    // Not the roles of the parent (a panel paints in the button face).
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

QColor TLabel::Color() const
{
    return PaletteColour(this, QPalette::Window);
}

void TLabel::SetColor(const QColor& colour)
{
    SetPaletteColour(this, QPalette::Window, colour);
    setAutoFillBackground(true);
}

QColor TLabel::FontColor() const
{
    return PaletteColour(this, QPalette::WindowText);
}

void TLabel::SetFontColor(const QColor& colour)
{
    SetPaletteColour(this, QPalette::WindowText, colour);
}

bool TLabel::event(QEvent* event)
{
    // The size is taken only at this event; a later change of text or AutoSize does not itself
    // resize the label.
    if (event->type() == LoadedEvent()) {
        if (autoSize_)
            resize(sizeHint());
        return true;
    }
    return QLabel::event(event);
}
