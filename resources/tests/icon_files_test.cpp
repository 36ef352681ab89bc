// The application icon: the Windows icon must be a single 32 x 32, 16-colour,
// 4-bit image that shows the same picture as the PNG the other platforms use.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QString ResourcesDir = QStringLiteral(LAB5_RESOURCES_DIR "/");

TEST(IconFiles, WindowsIconIsOne32x32SixteenColourImage)
{
    QFile file(ResourcesDir + "lab5.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    ASSERT_GE(ico.size(), 22 + 40);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    EXPECT_EQ(u16(0), 0);  // reserved
    EXPECT_EQ(u16(2), 1);  // icon
    EXPECT_EQ(u16(4), 1);  // one image
    EXPECT_EQ(quint8(ico[6]), 32);
    EXPECT_EQ(quint8(ico[7]), 32);
    EXPECT_EQ(quint8(ico[8]), 16);
    EXPECT_EQ(u16(12), 4);  // bits per pixel
    const quint32 size = u32(14), offset = u32(18);
    EXPECT_EQ(offset + size, quint32(ico.size()));
    // The bitmap header: 32 wide, colour bitmap and mask stacked, 4 bits.
    EXPECT_EQ(u32(offset), 40u);
    EXPECT_EQ(u32(offset + 4), 32u);
    EXPECT_EQ(u32(offset + 8), 64u);
    EXPECT_EQ(u16(offset + 14), 4);
    EXPECT_EQ(size, 40u + 16 * 4 + 32 * 16 + 32 * 4);
}

TEST(IconFiles, WindowsIconAndPngShowTheSamePicture)
{
    const QImage png = QImage(ResourcesDir + "lab5.png").convertToFormat(QImage::Format_ARGB32);
    const QImage ico = QImage(ResourcesDir + "lab5.ico").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(32, 32));
    ASSERT_EQ(ico.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = png.pixel(x, y), b = ico.pixel(x, y);
            ASSERT_TRUE(qAlpha(a) == 0 || qAlpha(a) == 255) << x << "," << y;
            EXPECT_EQ(qAlpha(a), qAlpha(b)) << x << "," << y;
            if (qAlpha(a) == 255) {
                EXPECT_EQ(a, b) << x << "," << y;
                colours.insert(a);
            }
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GT(colours.size(), 1);
}

}  // namespace
