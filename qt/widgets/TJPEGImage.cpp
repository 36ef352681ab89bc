#include "TJPEGImage.h"

#include "exceptions.h"

#include <QFile>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

using namespace lab5;

namespace {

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
    int components;
    int densityUnit;
    int densityX;
    int densityY;
};

// Where the decoded rows go: called once the picture's size is known, it
// returns the first row and the distance between rows, or null when the
// memory cannot be had.
struct PixelSink {
    unsigned char* (*allocate)(void* owner, int width, int height, std::ptrdiff_t* stride);
    void* owner;
};

// The one frame that libjpeg leaves by longjmp on an error. It is C-style on
// purpose: no object with a destructor lives here, and every C++ call in it
// (the sink) has returned before libjpeg runs again, so the jump only ever
// crosses libjpeg's own frames and this one.
bool Decode(const unsigned char* data, unsigned long size, PixelSink sink, Decoded* out, ErrorTrap* trap)
{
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
    std::ptrdiff_t stride = 0;
    unsigned char* const first =
        sink.allocate(sink.owner, static_cast<int>(info.output_width), static_cast<int>(info.output_height), &stride);
    if (first == nullptr) {
        jpeg_destroy_decompress(&info);
        std::snprintf(trap->message, sizeof trap->message, "out of memory");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = first + static_cast<std::ptrdiff_t>(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

unsigned char* AllocateImage(void* owner, int width, int height, std::ptrdiff_t* stride)
{
    auto* image = static_cast<QImage*>(owner);
    *image = QImage(width, height, QImage::Format_RGB888);
    if (image->isNull())
        return nullptr;
    *stride = image->bytesPerLine();
    return image->bits();
}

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
    Decoded decoded{};
    ErrorTrap trap;
    if (!Decode(reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()),
                PixelSink{AllocateImage, &image},
                &decoded,
                &trap))
        throw Exception(std::string("Cannot decode the JPEG image: ") + trap.message);
    if (const int x = DotsPerMetre(decoded.densityUnit, decoded.densityX))
        image.setDotsPerMeterX(x);
    if (const int y = DotsPerMetre(decoded.densityUnit, decoded.densityY))
        image.setDotsPerMeterY(y);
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
