/*
 * Turns arbitrary bytes into valid UTF-8 in which control characters can be seen.
 * WithVisibleControls walks the text by DecodeAt, copying ordinary characters and replacing
 * controls and undecodable bytes with symbols or marks. It also notes whether a character could
 * affect the direction of the text around it, and if so encloses the whole result in a directional
 * isolate.
 */
#include "visible_controls.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

const std::string_view FirstStrongIsolate = "\u2068";
const std::string_view PopDirectionalIsolate = "\u2069";

// Takes c to be a scalar value and writes its shortest form: 0x241B becomes E2 90 9B.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The code point that starts text at `at`, and its length in bytes; nothing
// where the bytes there are no shortest UTF-8 form of a scalar value.
std::optional<std::pair<char32_t, std::size_t>> DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t{1}};
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this length. Anything below it is an overlong form: C0 80
    // decodes to 0, under 0x80, and is refused.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // at is inside text, so the subtraction cannot wrap; a sequence cut off by the end of the text
    // is refused before its missing bytes are read.
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The blocks of the right-to-left scripts: Hebrew to Arabic Extended, their
// presentation forms, and the historic and Adlam planes' ranges.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
           || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

std::string Mark(const char* format, unsigned value)
{
    // Room for the longest mark made here, such as <U+2069>: eight characters and the terminating
    // null.
    char mark[16];
    std::snprintf(mark, sizeof mark, format, value);
    return mark;
}

}  // namespace

std::string WithVisibleControls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    bool isolate = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeAt(text, at);
        if (!decoded) {
            shown += Mark("<0x%02X>", static_cast<unsigned char>(text[at]));
            // Skips one byte only, so decoding resumes at the very next one: E2 41 shows as
            // <0xE2>A, and the A is not lost.
            ++at;
            continue;
        }
        const auto [c, length] = *decoded;
        // The control pictures lie in the order of the controls: escape, 0x1B, becomes U+241B.
        // Tabs and line feeds are replaced too, so the result stays on one line.
        if (c < 0x20)
            AppendUtf8(shown, 0x2400 + c);
        else if (c == 0x7F)
            AppendUtf8(shown, 0x2421);
        else if ((c >= 0x80 && c < 0xA0) || IsBidiControl(c))
            shown += Mark("<U+%04X>", unsigned(c));
        else
            shown += text.substr(at, length);
        // Needed for right-to-left letters, which are copied unchanged and could reorder what is
        // printed after them.
        isolate |= IsBidiControl(c) || IsRightToLeft(c);
        at += length;
    }
    if (isolate)
        return std::string(FirstStrongIsolate) + shown + std::string(PopDirectionalIsolate);
    return shown;
}
