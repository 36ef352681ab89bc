#pragma once
// A finite extended value taken apart for arithmetic, and put together again
// with the one rounding every operation ends with.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "extended.h"
#include "wide_integer.h"

// value = significand × 2^(exponent - 63), the significand's top bit set:
// subnormals are normalised here, so the operations need no case for them.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// For a finite, nonzero x. A pseudo-denormal (exponent field 0 with the
// leading bit set) is worth what the FPU takes it for: field 1.
inline Unpacked Unpack(Extended x) {
    const int shift = std::countl_zero(x.Significand());
    return {x.SignBit(), std::max(x.Field(), 1) - Extended::Bias - shift, x.Significand() << shift};
}

// Rounds (significand.hi + significand.lo / 2^64) × 2^(exponent - 63), the
// top bit of significand.hi set, once to the extended format: to nearest,
// ties to even, to a subnormal or zero below the normal range, to infinity
// above it.
Extended RoundToExtended(bool negative, int exponent, Wide significand);
