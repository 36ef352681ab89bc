#pragma once
// The Windows icon file of the program: one 32 x 32 image in 4 bits per
// pixel (16 colours) with a transparency mask, the form Windows shows as the
// application icon (resource MAINICON).
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QVector>

// Encodes a 32 x 32 image whose pixels are fully transparent or exactly one
// of the 16 palette colours. Throws std::invalid_argument otherwise.
QByteArray EncodeIco16(const QImage& image, const QVector<QColor>& palette);
