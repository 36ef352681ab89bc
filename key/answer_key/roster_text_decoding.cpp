#include "roster_text_decoding.h"

#include "utf8_code_points.h"

#include <array>

namespace lab5 {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        if (!decoded)
            return false;
        at += decoded->second;
    }
    return true;
}

// Windows-1251 from 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
constexpr std::array<char16_t, 0x40> Windows1251Upper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

std::string FromWindows1251(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            text += byte;
        else if (b < 0xC0)
            AppendUtf8(text, Windows1251Upper[b - 0x80]);
        else
            AppendUtf8(text, 0x0410 + (b - 0xC0));
    }
    return text;
}

}  // namespace

RosterText DecodeRosterText(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        throw RosterTextError("it is UTF-16 text, which is not read; save it as CSV (UTF-8 or Windows-1251)");
    if (bytes.starts_with(Utf8ByteOrderMark) && IsUtf8(bytes.substr(Utf8ByteOrderMark.size())))
        return {std::string(bytes.substr(Utf8ByteOrderMark.size())), RosterEncoding::Utf8WithBom};
    if (IsUtf8(bytes))
        return {std::string(bytes), RosterEncoding::Utf8};
    return {FromWindows1251(bytes), RosterEncoding::Windows1251};
}

}  // namespace lab5
