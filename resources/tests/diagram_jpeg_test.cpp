// The diagram as the lab-work window receives it: a JPEG that libjpeg decodes
// to the picture's size and density, with the drawing on a flat light-blue
// ground and nothing in the band the window's title covers.
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// Decodes the resource afresh for each test: the header's fields and the pixels are copied into
// members, since the decompressor lives only as long as SetUp.
class DiagramJpeg : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(":/diagram.jpg");
        // A fatal failure in SetUp keeps the test's body from running, so no test reads pixels
        // that were not decoded.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes_ = file.readAll();

        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr error{};
        // Set before jpeg_create_decompress, which already reports its errors through it.
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_decompress(&cinfo);
        // libjpeg reads straight from this memory without copying it, so bytes_ must stay
        // unchanged until decoding ends.
        jpeg_mem_src(&cinfo,
                     reinterpret_cast<const unsigned char*>(bytes_.constData()),
                     static_cast<unsigned long>(bytes_.size()));
        ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
        width_ = static_cast<int>(cinfo.image_width);
        height_ = static_cast<int>(cinfo.image_height);
        components_ = cinfo.num_components;
        colourSpace_ = cinfo.jpeg_color_space;
        jfif_ = cinfo.saw_JFIF_marker;
        densityUnit_ = cinfo.density_unit;
        xDensity_ = cinfo.X_density;
        yDensity_ = cinfo.Y_density;
        progressive_ = cinfo.progressive_mode;
        arithmetic_ = cinfo.arith_code;
        precision_ = cinfo.data_precision;

        // Set after jpeg_read_header, which fills in a default, and before jpeg_start_decompress,
        // which acts on it. The stored colour space was saved above and is unaffected.
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        // No scaling is asked for, so the output has the header's width and height, at three bytes
        // a pixel.
        pixels_.resize(static_cast<size_t>(width_) * height_ * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            // output_scanline moves on with each row read, so it gives both the row's place in
            // pixels_ and the end of the loop.
            JSAMPROW row = &pixels_[static_cast<size_t>(cinfo.output_scanline) * width_ * 3];
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
    }

    Rgb At(int x, int y) const
    {
        // Rows follow each other without padding: in a picture 625 wide, (400, 330) starts at byte
        // (330 * 625 + 400) * 3 = 619950. x and y must lie inside the picture.
        const unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
        return {p[0], p[1], p[2]};
    }

    static bool IsBackground(Rgb c)
    {
        // JPEG rounding and ringing leave the flat ground within a few levels.
        return std::abs(c.r - 153) <= 6 && std::abs(c.g - 216) <= 6 && std::abs(c.b - 233) <= 6;
    }

    // Far darker than the ground, so a blended pixel at a line's edge can be neither ink nor
    // background.
    static bool IsInk(Rgb c) { return c.r < 64 && c.g < 64 && c.b < 64; }

    QByteArray bytes_;
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0, components_ = 0, precision_ = 0;
    J_COLOR_SPACE colourSpace_ = JCS_UNKNOWN;
    // The last two start as the opposite of what the test expects, so a value that was never read
    // cannot pass.
    bool jfif_ = false, progressive_ = true, arithmetic_ = true;
    int densityUnit_ = 0, xDensity_ = 0, yDensity_ = 0;
};

TEST_F(DiagramJpeg, IsABaselineColourJpegAt96Dpi)
{
    EXPECT_EQ(width_, 625);
    EXPECT_EQ(height_, 525);
    EXPECT_EQ(components_, 3);
    EXPECT_EQ(colourSpace_, JCS_YCbCr);
    EXPECT_EQ(precision_, 8);
    EXPECT_FALSE(progressive_);
    EXPECT_FALSE(arithmetic_);
    EXPECT_TRUE(jfif_);
    // In JFIF, unit 1 means dots per inch.
    EXPECT_EQ(densityUnit_, 1);
    EXPECT_EQ(xDensity_, 96);
    EXPECT_EQ(yDensity_, 96);
}

TEST_F(DiagramJpeg, LeavesTheGroundAboveTheDrawingEmptyForTheTitle)
{
    // The title covers rows 59 to 85; the drawing starts below row 138.
    int stray = 0;
    // Stops eight rows short of the drawing, leaving room for the ringing around its first line.
    // Strays are counted, so a bad picture gives one failure and not thousands.
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < width_; ++x)
            stray += !IsBackground(At(x, y));
    EXPECT_EQ(stray, 0);
    EXPECT_TRUE(IsBackground(At(width_ - 1, height_ - 1)));
    EXPECT_TRUE(IsBackground(At(400, 330)));  // inside the plate, clear of every line
}

TEST_F(DiagramJpeg, DrawsThePlateAndTheConstructionInBlack)
{
    // Pixels in the middle of strokes. The surfaces lie at rows 250 and 410, so the thickness
    // dimension is probed halfway, at 330.
    const struct {
        const char* what;
        int x, y;
    } InkPoints[] = {
        {"upper surface", 380, 250},
        {"lower surface", 380, 410},
        {"thickness dimension", 543, 330},
        {"upper extension", 560, 250},
        {"vertical through the entry", 259, 300},
        {"normal at B", 160, 205},
        {"depth dimension", 284, 290},
        {"level of A", 300, 321},
    };
    // Goes on after a failure, so one run names each stroke that is missing.
    for (const auto& ink : InkPoints)
        EXPECT_TRUE(IsInk(At(ink.x, ink.y))) << ink.what;
}

}  // namespace
