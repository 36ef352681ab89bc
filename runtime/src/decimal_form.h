#pragma once
// The decimal digits of a value as the number writers lay them out.
#include "extended.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lab5 {

struct DecimalForm {
    enum Kind { Finite, Infinite, NotANumber };
    Kind kind = Finite;
    bool negative = false;
    // The value is 0.d1d2d3… × 10^exponent.
    std::int16_t exponent = 0;
    // 0 to 18 digits, no leading or trailing zeros; none for zero.
    std::array<char, 18> digits{};
    int length = 0;

    std::string_view Digits() const { return {digits.data(), static_cast<std::size_t>(length)}; }
};

// The decimal count that leaves the cut to the precision alone.
inline constexpr int AllDecimals = 9999;

// Rounds v first to 18 significant digits (ties to even), then half up on
// that 18-digit figure to min(precision, exponent + decimals) digits.
// Magnitudes below the smallest normal extended value count as zero.
DecimalForm ToDecimalForm(Extended v, int precision, int decimals);

}  // namespace lab5
