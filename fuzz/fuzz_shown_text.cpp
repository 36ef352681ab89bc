// Text from outside as a person is shown it, on arbitrary bytes.
// Properties: what is shown is UTF-8 and holds no control character (C0,
// DEL, C1), no line or paragraph separator and no bidirectional formatting
// character but the isolate around all of it; text that holds none of them,
// and is UTF-8, is shown as it is, isolated or not.
#include "fuzz_check.h"
#include "fuzz_code_points.h"
#include "shown_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace lab5;

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool IsBidiFormatting(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsSeparator(char32_t c)
{
    return c == 0x2028 || c == 0x2029;
}

bool IsHidden(char32_t c)
{
    return IsControl(c) || IsSeparator(c) || IsBidiFormatting(c);
}

constexpr char32_t FirstStrongIsolate = 0x2068;
constexpr char32_t PopDirectionalIsolate = 0x2069;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string where = Printable(text);
    const std::string shown = ShownText(text);
    auto points = CodePoints(shown);
    FuzzCheck(points.has_value(), "shown text is no UTF-8: " + where);
    if (points->size() >= 2 && points->front() == FirstStrongIsolate && points->back() == PopDirectionalIsolate)
        *points = points->substr(1, points->size() - 2);
    FuzzCheck(std::none_of(points->begin(), points->end(), IsHidden), "a control character shown: " + where);

    const auto original = CodePoints(text);
    if (original && std::none_of(original->begin(), original->end(), IsHidden))
        FuzzCheck(shown == text || shown == "\u2068" + text + "\u2069", "plain text changed: " + where);
    return 0;
}
