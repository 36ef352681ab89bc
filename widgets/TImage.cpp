/*
 * Loads a JPEG picture and paints it, each setter requesting a repaint.
 */
#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::SetPicture(const QString& path)
{
    // Loaded first: if it throws, the old path stays and no repaint is requested.
    graphic_.LoadFromFile(path);
    picturePath_ = path;
    update();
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
    if (stretch_)
        painter.drawImage(rect(), graphic_.Image());
    else
        painter.drawImage(QPoint(0, 0), graphic_.Image());
}
