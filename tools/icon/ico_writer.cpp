#include "ico_writer.h"

#include <QtEndian>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int Side = 32;
constexpr int Colours = 16;
constexpr int HeaderSize = 40;            // BITMAPINFOHEADER
constexpr int PaletteSize = Colours * 4;  // RGBQUAD each
constexpr int ColourRowBytes = Side / 2;  // two pixels a byte
constexpr int MaskRowBytes = 4;           // one bit a pixel, rows padded to 32 bits
constexpr int ImageBytes = HeaderSize + PaletteSize + (ColourRowBytes + MaskRowBytes) * Side;
constexpr int DirectorySize = 6 + 16;  // ICONDIR and one ICONDIRENTRY

void Put16(QByteArray& out, std::uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

int PaletteIndex(QRgb pixel, const QVector<QColor>& palette)
{
    for (int i = 0; i < palette.size(); ++i) {
        if (palette[i].rgb() == (pixel | 0xFF000000u))
            return i;
    }
    throw std::invalid_argument("icon pixel outside the 16-colour palette");
}

}  // namespace

QByteArray EncodeIco16(const QImage& source, const QVector<QColor>& palette)
{
    if (source.width() != Side || source.height() != Side)
        throw std::invalid_argument("icon must be 32 x 32");
    if (palette.size() != Colours)
        throw std::invalid_argument("icon palette must have 16 colours");
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);

    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon, not cursor
    Put16(out, 1);  // one image
    out.append(char(Side)).append(char(Side)).append(char(Colours)).append(char(0));
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, ImageBytes);
    Put32(out, DirectorySize);

    Put32(out, HeaderSize);
    Put32(out, Side);
    Put32(out, 2 * Side);  // the colour bitmap and the mask stacked
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);  // uncompressed
    Put32(out, (ColourRowBytes + MaskRowBytes) * Side);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, Colours);
    Put32(out, 0);
    for (const QColor& c : palette) {
        out.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append(char(0));
    }

    // Both bitmaps run bottom-up. A transparent pixel is colour 0 (black) with
    // its mask bit set, so the screen shows through unchanged.
    QByteArray mask;
    for (int y = Side - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint32_t maskBits = 0;
        for (int x = 0; x < Side; x += 2) {
            int pair[2];
            for (int k = 0; k < 2; ++k) {
                const QRgb pixel = row[x + k];
                if (qAlpha(pixel) == 0) {
                    pair[k] = 0;
                    maskBits |= 0x80000000u >> (x + k);
                } else if (qAlpha(pixel) == 255) {
                    pair[k] = PaletteIndex(pixel, palette);
                } else {
                    throw std::invalid_argument("icon pixel neither opaque nor transparent");
                }
            }
            out.append(char(pair[0] << 4 | pair[1]));
        }
        char maskRow[4];
        qToBigEndian(maskBits, maskRow);  // leftmost pixel in the highest bit of the first byte
        mask.append(maskRow, 4);
    }
    out.append(mask);
    return out;
}
