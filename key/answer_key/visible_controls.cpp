#include "visible_controls.h"

#include "utf8_code_points.h"

namespace lab5 {

namespace {

const std::string_view FirstStrongIsolate = "\u2068";
const std::string_view PopDirectionalIsolate = "\u2069";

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

// The value in upper-case hexadecimal, of at least `digits` digits, between
// the mark's opening and ">".
std::string Mark(std::string_view opening, unsigned value, std::size_t digits)
{
    std::string hex;
    for (; value > 0 || hex.size() < digits; value /= 16)
        hex.insert(hex.begin(), "0123456789ABCDEF"[value % 16]);
    return std::string(opening) + hex + '>';
}

}  // namespace

std::string WithVisibleControls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    bool isolate = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        if (!decoded) {
            shown += Mark("<0x", static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const auto [c, length] = *decoded;
        if (c < 0x20)
            AppendUtf8(shown, 0x2400 + c);
        else if (c == 0x7F)
            AppendUtf8(shown, 0x2421);
        else if ((c >= 0x80 && c < 0xA0) || IsBidiControl(c))
            shown += Mark("<U+", unsigned(c), 4);
        else
            shown += text.substr(at, length);
        isolate |= IsBidiControl(c) || IsRightToLeft(c);
        at += length;
    }
    if (isolate)
        return std::string(FirstStrongIsolate) + shown + std::string(PopDirectionalIsolate);
    return shown;
}

}  // namespace lab5
