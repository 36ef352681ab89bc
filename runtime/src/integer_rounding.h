#pragma once
// Rounding a non-negative extended value to an integer, ties to even, read
// straight from its bits.
#include "extended_parts.h"

#include <cstdint>

namespace lab5 {

// For 0 <= x < 2^63.
inline std::uint64_t RoundToInteger(Extended x)
{
    if (x.IsZero())
        return 0;
    const Unpacked u = Unpack(x);
    if (u.exponent < -1)
        return 0;  // below one half
    if (u.exponent >= 63)
        return u.significand;
    const int fractionBits = 63 - u.exponent;
    const std::uint64_t whole = fractionBits == 64 ? 0 : u.significand >> fractionBits;
    const std::uint64_t fraction = u.significand << (64 - fractionBits);
    const bool up = fraction > Extended::LeadingBit || (fraction == Extended::LeadingBit && (whole & 1) != 0);
    return whole + (up ? 1 : 0);
}

}  // namespace lab5
