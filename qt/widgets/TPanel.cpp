/*
 * Draws a bevelled container and shifts its children into place. Widths are scaled as they are
 * set, each paint computes the bevel's lines afresh from them and the current client size, and the
 * loaded event moves the children past the frame.
 */
#include "qt/widgets/TPanel.h"

#include "bevel_painting.h"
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
    // The scaled value is stored, so the getter reads screen pixels: at a scale of 2, setting 3
    // reads 6.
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
        // Direct children only: a grandchild moves with its parent and would otherwise be shifted
        // twice.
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
    PaintBevel(painter,
               client.topLeft(),
               lab5::PanelLines(client.width(), client.height(), bevelWidth_, borderWidth_),
               {colours.color(QPalette::Button), colours.color(QPalette::Light), colours.color(QPalette::Dark)});
}
