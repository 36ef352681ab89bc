#include "number_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "decimal_separator.h"
#include "exceptions.h"
#include "power_of_ten.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An exponent reading stops once it reaches this value, so a longer exponent
// leaves digits over and the text is rejected.
constexpr int ExponentStop = 500;

// Beyond this power the scaling saturates to zero or infinity, so larger
// powers need not be told apart.
constexpr std::int64_t PowerBound = 5120;

}  // namespace

bool TryReadNumber(std::string_view text, char separator, Extended& value) {
    std::size_t i = 0;
    const auto at = [&](std::size_t position) { return position < text.size() ? text[position] : '\0'; };
    const auto skipSpaces = [&] {
        while (at(i) == ' ') ++i;
    };

    skipSpaces();
    const bool negative = at(i) == '-';
    if (negative || at(i) == '+') ++i;

    // An overflow while reading digits leaves an infinite mantissa.
    Extended mantissa = 0;
    bool numeric = false;
    const auto readDigits = [&] {
        std::int64_t count = 0;
        for (; IsDigit(at(i)); ++i, ++count) mantissa = mantissa * 10 + (text[i] - '0');
        numeric = numeric || count > 0;
        return count;
    };
    readDigits();
    std::int64_t decimals = 0;
    if (i < text.size() && text[i] == separator) {
        ++i;
        numeric = true;
        decimals = readDigits();
    }
    if (!numeric) return false;

    std::int64_t exponent = 0;
    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        const bool negativeExponent = at(i) == '-';
        if (negativeExponent || at(i) == '+') ++i;
        for (; IsDigit(at(i)) && exponent < ExponentStop; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    skipSpaces();
    if (i != text.size()) return false;
    // Checked before scaling: a power of 10^-5120 or below gives zero even
    // for an infinite mantissa.
    if (std::isinf(mantissa)) return false;

    const std::int64_t power = std::clamp(exponent - decimals, -PowerBound, PowerBound);
    const Extended result = ScaleByPowerOfTen(mantissa, static_cast<int>(power));
    if (std::isinf(result)) return false;
    value = negative ? -result : result;
    return true;
}

Extended StrToFloat(std::string_view text) {
    Extended value;
    if (!TryReadNumber(text, DecimalSeparator(), value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return value;
}
