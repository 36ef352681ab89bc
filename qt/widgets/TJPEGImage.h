#pragma once
// A JPEG picture, decoded with libjpeg into an RGB image. Corrupt or
// truncated data (libjpeg's warnings included, which would otherwise leave
// grey rows) raise Exception with libjpeg's own description of the fault.
#include <QByteArray>
#include <QImage>

class TJPEGImage {
public:
    void LoadFromBytes(const QByteArray& data);
    // Reads a file or a Qt resource (":/name").
    void LoadFromFile(const QString& path);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Colour components in the file: 3 for colour, 1 for greyscale.
    int Components() const { return components_; }
    // The decoded pixels; the dots per metre carry the file's density.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    int components_ = 0;
};
