#include "qt/widgets/TImage.h"

#include "exceptions.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace lab5;

namespace {

// Paints the picture into a control larger than it is, on a magenta ground
// that shows where the control does not paint.
QImage Render(bool stretch)
{
    TImage image;
    image.SetPicture(":/diagram.jpg");
    image.SetStretch(stretch);
    image.resize(700, 600);
    QImage rendered(image.size(), QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    image.render(&rendered, {}, {}, QWidget::DrawChildren);
    return rendered;
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

TEST(TImage, StretchFillsTheWholeControl)
{
    TImage image;
    image.SetPicture(":/diagram.jpg");
    const QImage& picture = image.Graphic().Image();
    const QImage stretched = Render(true);
    EXPECT_LT(Distance(stretched.pixel(699, 599), picture.pixel(624, 524)), 24);
    EXPECT_LT(Distance(stretched.pixel(0, 0), picture.pixel(0, 0)), 24);
}

TEST(TImage, WithoutStretchThePictureKeepsItsSizeFromTheCorner)
{
    const QImage plain = Render(false);
    TImage image;
    image.SetPicture(":/diagram.jpg");
    const QImage& picture = image.Graphic().Image();
    EXPECT_EQ(plain.pixel(624, 524), picture.pixel(624, 524));
    EXPECT_EQ(plain.pixel(626, 300), QColor(Qt::magenta).rgb());
    EXPECT_EQ(plain.pixel(300, 526), QColor(Qt::magenta).rgb());
}

// The picture is read when first needed: naming a missing one is no error
// yet; asking for it raises once and leaves the control without a picture.
TEST(TImage, AMissingPictureRaisesWhenFirstNeededThenStaysEmpty)
{
    TImage image;
    EXPECT_NO_THROW(image.SetPicture(":/no-such-picture.jpg"));
    EXPECT_THROW(image.Graphic(), Exception);
    EXPECT_TRUE(image.Graphic().Image().isNull());
}

}  // namespace
