#pragma once
// Writes pictures as the lab-work window expects them: baseline JPEG, three
// YCbCr components, JFIF density 96 dots per inch, encoded by libjpeg itself
// so that the file does not depend on which Qt image plugins are installed.
#include <QImage>
#include <string>

inline constexpr int JpegQuality = 92;
inline constexpr int JpegDotsPerInch = 96;

// Throws std::runtime_error when the file cannot be opened for writing.
void WriteJpeg(const QImage& image, const std::string& path);
