// The lab-work window reads its pictures from the compiled-in resources; they
// must be the committed files byte for byte, under the names it asks for.
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TEST(ResourceBundle, CarriesTheCommittedPictures)
{
    for (const char* name : {"diagram.jpg", "lab5.png"}) {
        SCOPED_TRACE(name);
        const QByteArray compiled = ReadAll(QStringLiteral(":/") + name);
        ASSERT_FALSE(compiled.isEmpty());
        EXPECT_EQ(compiled, ReadAll(QStringLiteral(LAB5_RESOURCES_DIR "/") + name));
    }
}

}  // namespace
