#include "number_reading.h"

#include "exceptions.h"
#include "power_of_ten.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace lab5 {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An exponent reading stops once it reaches this value, so a longer exponent
// leaves digits over and the text is rejected.
constexpr int ExponentStop = 500;

// M × 10 + digit fits 64 bits while M is below 2^64 / 10, or equal to it
// (1844674407370955161) with a digit up to 5.
constexpr std::uint64_t ExactLimit = UINT64_MAX / 10;
constexpr int ExactLastDigit = static_cast<int>(UINT64_MAX % 10);

// Beyond this power the scaling saturates to zero or infinity, so larger
// powers need not be told apart.
constexpr std::int64_t PowerBound = 5120;

}  // namespace

bool TryReadNumber(std::string_view text, const NumberFormat& format, Extended& value)
{
    const char separator = format.decimalSeparator;
    std::size_t i = 0;
    const auto at = [&](std::size_t position) { return position < text.size() ? text[position] : '\0'; };
    const auto skipSpaces = [&] {
        while (at(i) == ' ')
            ++i;
    };

    skipSpaces();
    const bool negative = at(i) == '-';
    if (negative || at(i) == '+')
        ++i;

    // M = M × 10 + digit, each step rounded to extended. While M fits 64
    // bits no step rounds, so it is kept as an integer, which is much faster;
    // beyond that the extended steps take over. An overflow there leaves an
    // infinite mantissa.
    std::uint64_t exact = 0;
    bool inexact = false;
    Extended mantissa;
    bool numeric = false;
    const auto readDigits = [&] {
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            const int digit = text[i] - '0';
            if (!inexact && (exact < ExactLimit || (exact == ExactLimit && digit <= ExactLastDigit))) {
                exact = exact * 10 + static_cast<std::uint64_t>(digit);
                continue;
            }
            if (!inexact)
                mantissa = Extended(exact);
            inexact = true;
            mantissa = mantissa * 10 + digit;
        }
        numeric = numeric || i > start;
        return static_cast<std::int64_t>(i - start);
    };
    readDigits();
    std::int64_t decimals = 0;
    if (i < text.size() && text[i] == separator) {
        ++i;
        numeric = true;
        decimals = readDigits();
    }
    if (!numeric)
        return false;

    std::int64_t exponent = 0;
    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        const bool negativeExponent = at(i) == '-';
        if (negativeExponent || at(i) == '+')
            ++i;
        for (; IsDigit(at(i)) && exponent < ExponentStop; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    skipSpaces();
    if (i != text.size())
        return false;
    // Checked before scaling: a power of 10^-5120 or below gives zero even
    // for an infinite mantissa.
    if (inexact && mantissa.IsInfinite())
        return false;

    const std::int64_t power = std::clamp(exponent - decimals, -PowerBound, PowerBound);
    const Extended result = ScaleByPowerOfTen(inexact ? mantissa : Extended(exact), static_cast<int>(power));
    if (result.IsInfinite())
        return false;
    value = negative ? -result : result;
    return true;
}

Extended StrToFloat(std::string_view text, const NumberFormat& format)
{
    Extended value;
    if (!TryReadNumber(text, format, value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return value;
}

}  // namespace lab5
