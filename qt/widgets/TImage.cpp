/*
 * Defers decoding: SetPicture() only records the path and raises a flag, and the first Graphic()
 * call, from showing, painting or a caller, does the loading.
 */
#include "qt/widgets/TImage.h"

#include "TFormHost.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::SetPicture(const QString& path)
{
    picturePath_ = path;
    graphic_ = TJPEGImage();
    pending_ = true;
    update();
}

const TJPEGImage& TImage::Graphic() const
{
    if (pending_) {
        // Cleared before the load, so that after a throw the flag stays down and later paints draw
        // the empty graphic instead of throwing again.
        pending_ = false;
        graphic_.LoadFromFile(picturePath_);
    }
    return graphic_;
}

void TImage::showEvent(QShowEvent* event)
{
    // Loaded here, inside the guard, so that a damaged picture reaches the
    // error box before any painting starts.
    CallHandler([this] { Graphic(); });
    QWidget::showEvent(event);
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& picture = Graphic().Image();
    if (stretch_)
        painter.drawImage(rect(), picture);
    else
        painter.drawImage(QPoint(0, 0), picture);
}
