/*
 * Decodes a JPEG from a file or from bytes into an RGB image, keeping its component count and
 * print density. LoadFromFile reads the bytes and LoadFromBytes hands them to Decode, which
 * answers a libjpeg error or warning with false and leaves the text in the trap. LoadFromBytes
 * then throws.
 */
#include "TJPEGImage.h"

#include "exceptions.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg passes back only a pointer to manager, which JumpOut casts to the whole trap, so manager
// must stay the first member.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    info->err->format_message(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// A warning means damaged data that libjpeg would paper over: refuse it.
void RefuseWarnings(j_common_ptr info, int level)
{
    if (level < 0)
        JumpOut(info);
}

struct Decoded {
    QImage* image;
    int components;
    int densityUnit;
    int densityX;
    int densityY;
};

// Plain C-style decoding: libjpeg leaves it by longjmp on an error, so no
// object with a destructor may live in this frame. The image belongs to the
// caller; it is only resized here.
bool Decode(const unsigned char* data, unsigned long size, Decoded* out, ErrorTrap* trap)
{
    // Zeroed, so that jpeg_destroy_decompress finds nothing to free if creation itself fails.
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = JumpOut;
    trap->manager.emit_message = RefuseWarnings;
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    out->components = info.num_components;
    out->densityUnit = info.density_unit;
    out->densityX = info.X_density;
    out->densityY = info.Y_density;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *out->image =
        QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        // QImage pads each line to a multiple of four bytes, 5 pixels taking 16 bytes and not 15,
        // so each row's address is asked for.
        JSAMPROW row = out->image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Unit 1 is dots per inch: 72 gives 72 / 0.0254, rounded to 2835. Unit 2 is dots per centimetre:
// 28 gives 2800. For 0 the caller sets no density.
int DotsPerMetre(int unit, int density)
{
    constexpr double metresPerInch = 0.0254;
    switch (unit) {
    case 1:
        return qRound(density / metresPerInch);
    case 2:
        return density * 100;
    default:
        return 0;
    }
}

}  // namespace

void TJPEGImage::LoadFromBytes(const QByteArray& data)
{
    QImage image;
    Decoded decoded{&image, 0, 0, 0, 0};
    ErrorTrap trap;
    if (!Decode(reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()),
                &decoded,
                &trap))
        throw Exception(std::string("Cannot decode the JPEG image: ") + trap.message);
    if (const int x = DotsPerMetre(decoded.densityUnit, decoded.densityX))
        image.setDotsPerMeterX(x);
    if (const int y = DotsPerMetre(decoded.densityUnit, decoded.densityY))
        image.setDotsPerMeterY(y);
    // Reached only after a full decode, so a failure leaves the previous picture in place.
    image_ = image;
    components_ = decoded.components;
}

void TJPEGImage::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    LoadFromBytes(file.readAll());
}
