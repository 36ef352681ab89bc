// draw_icon DIRECTORY: draws the application icon and writes lab5.png,
// lab5.svg and lab5.ico into DIRECTORY (the program's resources/). The
// `icon` build target runs it to regenerate the committed files.
#include "ico_writer.h"
#include "icon_motif.h"
#include "offscreen_application.h"

#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error(("cannot write " + path).toStdString());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const auto application = StartOffscreenApplication(argv[0], "draw_icon: Qt's offscreen platform did not start");
    const QString dir = QString::fromLocal8Bit(argv[1]) + '/';
    try {
        const IconMotif& motif = LabIconMotif();
        const QImage icon = PaintIcon(motif);
        if (!icon.save(dir + "lab5.png", "PNG"))
            throw std::runtime_error("cannot write lab5.png");
        WriteFile(dir + "lab5.svg", IconSvg(motif).toUtf8());
        WriteFile(dir + "lab5.ico", EncodeIco16(icon, IconPalette()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
