#pragma once
// The quotient of two finite, nonzero extended values with its one rounding.
// How the 128-by-64-bit division of the significands is done is left to the
// caller, so that a divisor known in advance can use its reciprocal.
#include "extended_parts.h"

namespace lab5 {

// divide(high, low, divisor, remainder) returns (high × 2^64 + low) / divisor
// for high < divisor, as DivideWide does.
template<typename Divide>
Extended Quotient(Unpacked x, Unpacked y, Divide divide)
{
    // The dividend as a 128-bit figure below 2^64 × divisor, so that the
    // quotient has exactly 64 bits, the top one set.
    const bool atLeast = x.significand >= y.significand;
    const std::uint64_t high = atLeast ? x.significand >> 1 : x.significand;
    const std::uint64_t low = atLeast ? x.significand << 63 : 0;
    std::uint64_t remainder;
    const std::uint64_t quotient = divide(high, low, y.significand, remainder);
    // Below the quotient only the remainder's size against half the divisor
    // matters: more, exactly half, less, or nothing.
    const std::uint64_t half = y.significand - remainder;
    const std::uint64_t rest = remainder == 0      ? 0
                               : remainder > half  ? Extended::LeadingBit | 1
                               : remainder == half ? Extended::LeadingBit
                                                   : 1;
    return RoundToExtended(x.negative != y.negative, x.exponent - y.exponent - (atLeast ? 0 : 1), {quotient, rest});
}

}  // namespace lab5
