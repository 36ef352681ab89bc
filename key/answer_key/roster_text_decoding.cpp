#include "roster_text_decoding.h"

#include "translated_message.h"
#include "utf8_code_points.h"

#include <algorithm>
#include <array>

namespace lab5 {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The bytes above ASCII that stand in UTF-8 sequences and those that do not,
// and where the first of these is.
struct Utf8Bytes {
    std::size_t valid = 0;
    std::size_t invalid = 0;
    std::size_t firstInvalid = std::string_view::npos;
};

Utf8Bytes CountUtf8Bytes(std::string_view text)
{
    Utf8Bytes count;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        if (!decoded) {
            if (count.invalid++ == 0)
                count.firstInvalid = at;
            ++at;
            continue;
        }
        if (decoded->second > 1)
            count.valid += decoded->second;
        at += decoded->second;
    }
    return count;
}

// UTF-16 holds a NUL byte in every character of ASCII, so in every line of
// a roster; other text holds one by accident, if at all.
bool MostLinesHoldNul(std::string_view bytes)
{
    std::size_t lines = 0;
    std::size_t withNul = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        ++lines;
        if (bytes.substr(start, end - start).find('\0') != std::string_view::npos)
            ++withNul;
        start = end + 1;
    }
    return withNul * 2 > lines;
}

// The line of the byte at `at`, from 1, counted as the records are: CRLF,
// LF and CR each end one.
std::size_t LineAt(std::string_view text, std::size_t at)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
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
        throw RosterTextError(
            Translated("it is UTF-16 text, which is not read; save it as CSV (UTF-8 or Windows-1251)"));
    if (MostLinesHoldNul(bytes))
        throw RosterTextError(Translated("it holds NUL bytes in most lines, as UTF-16 text without a byte-order "
                                         "mark does, which is not read; save it as CSV (UTF-8 or Windows-1251)"));
    const bool marked = bytes.starts_with(Utf8ByteOrderMark);
    const std::string_view body = marked ? bytes.substr(Utf8ByteOrderMark.size()) : bytes;
    const Utf8Bytes utf8 = CountUtf8Bytes(body);
    RosterText text;
    if (utf8.firstInvalid == std::string_view::npos) {
        text.text = body;
        text.encoding = marked ? RosterEncoding::Utf8WithBom : RosterEncoding::Utf8;
        return text;
    }
    text.text = FromWindows1251(body);
    text.encoding = RosterEncoding::Windows1251;
    if (marked)
        text.doubt = Translated("the file starts with UTF-8's byte-order mark, but a byte on this line is no "
                                "UTF-8: it is read as Windows-1251, and its names may be garbled");
    else if (utf8.valid > utf8.invalid)
        text.doubt = Translated("a byte on this line is no UTF-8, though most of the file is: it is read as "
                                "Windows-1251, and its names may be garbled");
    if (!text.doubt.empty())
        text.doubtLine = LineAt(body, utf8.firstInvalid);
    return text;
}

}  // namespace lab5
