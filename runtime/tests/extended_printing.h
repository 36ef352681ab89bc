#pragma once
// Shows an Extended in test failures as its fields and its nearest double.
#include "extended.h"

#include <cstdio>
#include <ostream>

namespace lab5 {

inline void PrintTo(const Extended& x, std::ostream* out)
{
    char text[64];
    std::snprintf(text,
                  sizeof text,
                  "%04X:%016llX (%.17g)",
                  x.SignAndExponent(),
                  static_cast<unsigned long long>(x.Significand()),
                  x.ToDouble());
    *out << text;
}

}  // namespace lab5

// significand × 2^power, for the exact values the tests expect.
inline lab5::Extended Bits(std::uint64_t significand, int power)
{
    return lab5::Extended::Scaled(significand, power);
}
