// What both pages call for the decimal separator: the browser's separator
// text for the user's language under the program's own rule, so that the
// pages take "." wherever lab5 and lab5-key would.
#include "decimal_separator.h"

#include <emscripten.h>
#include <optional>

extern "C" {

// The separator for the text's length bytes of UTF-8: the text where it is
// one byte the rule allows, "." otherwise.
EMSCRIPTEN_KEEPALIVE int Lab5DecimalSeparator(const char* text, int length)
{
    const std::optional<char> setting = length == 1 ? std::optional<char>(text[0]) : std::nullopt;
    return static_cast<unsigned char>(lab5::UsableDecimalSeparator(setting));
}
}
