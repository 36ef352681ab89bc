#pragma once
// A finite extended value taken apart for arithmetic, and put together again
// with the one rounding every operation ends with.
#include "extended.h"
#include "wide_integer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lab5 {

// value = significand × 2^(exponent - 63), the significand's top bit set:
// subnormals are normalised here, so the operations need no case for them.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// For a finite, nonzero x. A pseudo-denormal (exponent field 0 with the
// leading bit set) is worth what the FPU takes it for: field 1.
inline Unpacked Unpack(Extended x)
{
    const int shift = std::countl_zero(x.Significand());
    return {x.SignBit(), std::max(x.Field(), 1) - Extended::Bias - shift, x.Significand() << shift};
}

// significand.hi rounded to nearest, ties to even, on the bits below it.
inline std::uint64_t RoundedHigh(Wide significand, bool& carry)
{
    const bool up =
        significand.lo > Extended::LeadingBit || (significand.lo == Extended::LeadingBit && (significand.hi & 1) != 0);
    const std::uint64_t rounded = significand.hi + (up ? 1 : 0);
    carry = up && rounded == 0;
    return rounded;
}

// Rounds (significand.hi + significand.lo / 2^64) × 2^(exponent - 63), the
// top bit of significand.hi set, once to the extended format: to nearest,
// ties to even, to a subnormal or zero below the normal range, to infinity
// above it. Inline, as every operation ends with it.
inline Extended RoundToExtended(bool negative, int exponent, Wide significand)
{
    const std::uint16_t sign = negative ? 0x8000 : 0;
    int field = exponent + Extended::Bias;
    bool carry;
    if (field >= 1) {
        std::uint64_t rounded = RoundedHigh(significand, carry);
        if (carry) {
            rounded = Extended::LeadingBit;
            ++field;
        }
        if (field >= Extended::MaxField)
            return Extended::Infinity(negative);
        return Extended::FromBits(static_cast<std::uint16_t>(sign | field), rounded);
    }
    // Gradual underflow: the subnormal's last bit is worth 2^(1 - bias - 63),
    // the same as that of the smallest normal. A result that rounds up to the
    // leading bit becomes that normal.
    const std::uint64_t rounded = RoundedHigh(ShiftRightSticky(significand, std::min(1 - field, 128)), carry);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | (rounded >> 63)), rounded);
}

}  // namespace lab5
