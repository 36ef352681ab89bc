#include "qt/widgets/TPanel.h"

#include "bevel.h"
#include "loaded_event.h"
#include "screen_layout_scale.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = ScreenLayoutScale()(width);
    update();
}

void TPanel::SetBorderWidth(int width)
{
    borderWidth_ = ScreenLayoutScale()(width);
    update();
}

bool TPanel::event(QEvent* event)
{
    if (event->type() == LoadedEvent()) {
        // The description places the children in the client area.
        const QPoint clientOrigin = contentsRect().topLeft();
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + clientOrigin);
        return true;
    }
    return QFrame::event(event);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect client = contentsRect();
    painter.fillRect(client, colours.color(QPalette::Button));
    DrawBevel(painter, client, bevelWidth_, colours.color(QPalette::Light), colours.color(QPalette::Dark));
    const int inner = bevelWidth_ + borderWidth_;
    DrawBevel(painter,
              client.adjusted(inner, inner, -inner, -inner),
              bevelWidth_,
              colours.color(QPalette::Dark),
              colours.color(QPalette::Light));
}
