#pragma once
// Shows an Extended in test failures as its fields and its nearest double.
#include "extended.h"

#include <cstdio>
#include <ostream>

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

// significand × 2^power, for the exact values the tests expect.
inline Extended Bits(std::uint64_t significand, int power)
{
    return Extended::Scaled(significand, power);
}
