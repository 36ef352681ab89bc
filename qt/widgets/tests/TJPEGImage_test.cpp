/*
 * Checks the JPEG picture class on the diagram resource, both whole and damaged on purpose.
 * Diagram supplies the bytes that the tests load, cut short or overwrite. A load that fails has to
 * raise Exception with a reason and leave the earlier picture in place.
 */
#include "TJPEGImage.h"

#include "exceptions.h"
#include "qt_printing.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace lab5;

namespace {

QByteArray Diagram()
{
    QFile file(":/diagram.jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(TJPEGImage, DecodesTheDiagramAtItsSizeAndDensity)
{
    TJPEGImage picture;
    picture.LoadFromFile(":/diagram.jpg");
    // Qt's own JPEG reader gives the size from the picture's header.
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), QImageReader(":/diagram.jpg").size());
    EXPECT_EQ(picture.Components(), 3);
    // The image holds dots per metre, and an inch is 0.0254 m: 96 per inch is about 3780 per
    // metre, and 3780 * 0.0254 = 96.01 rounds to 96.
    EXPECT_EQ(qRound(picture.Image().dotsPerMeterX() * 0.0254), 96);
    EXPECT_EQ(qRound(picture.Image().dotsPerMeterY() * 0.0254), 96);
}

TEST(TJPEGImage, DamagedDataRaisesAnExceptionNamingTheFault)
{
    const QByteArray whole = Diagram();
    QByteArray scrambled = whole;
    // Overwrites every 97th byte from offset 1000 on; the last two bytes, where a JPEG file has
    // its end marker, stay as they are.
    for (qsizetype i = 1000; i < scrambled.size() - 2; i += 97)
        scrambled[i] = static_cast<char>(0xFF);
    QByteArray noHeader = whole;
    noHeader[0] = 'X';
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a and some more bytes")},
        {"no start-of-image marker", noHeader},
        {"truncated in the header", whole.left(100)},
        {"truncated in the scan", whole.left(whole.size() / 2)},
        {"scan data scrambled", scrambled},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        TJPEGImage picture;
        try {
            picture.LoadFromBytes(damaged.data);
            // Reached only if the damaged data loaded without an exception.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message.starts_with("Cannot decode the JPEG image: ")) << error.Message;
            // The message must go on after the fixed prefix, so one without a reason fails.
            EXPECT_GT(error.Message.size(), std::string("Cannot decode the JPEG image: ").size());
        }
    }
}

TEST(TJPEGImage, AFailedLoadKeepsThePreviousPicture)
{
    TJPEGImage picture;
    picture.LoadFromBytes(Diagram());
    EXPECT_THROW(picture.LoadFromBytes(Diagram().left(5000)), Exception);
    EXPECT_EQ(picture.Width(), QImageReader(":/diagram.jpg").size().width());
}

TEST(TJPEGImage, MissingFileRaisesAnException)
{
    TJPEGImage picture;
    EXPECT_THROW(picture.LoadFromFile(":/no-such-picture.jpg"), Exception);
}

}  // namespace
