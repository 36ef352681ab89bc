#pragma once
// Arithmetic that raises instead of producing infinities or NaN. Every
// operand the program feeds in is finite, so a non-finite result can only
// come from the operation itself: overflow, an invalid operation, or a
// division by zero. Underflow stays silent (subnormal or zero).
#include "exceptions.h"
#include "extended.h"

#include <cmath>

namespace lab5 {

// An extended result of one operation on finite operands.
inline Extended Checked(Extended result)
{
    if (result.IsNaN())
        throw EInvalidOp();
    if (result.IsInfinite())
        throw EOverflow();
    return result;
}

inline Extended CheckedDivide(Extended dividend, Extended divisor)
{
    if (divisor.IsZero()) {
        if (dividend.IsZero() || dividend.IsNaN())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(dividend / divisor);
}

// Stores an extended value as a double, rounded to nearest-even.
inline double ToDouble(Extended value)
{
    const double stored = value.ToDouble();
    if (value.IsFinite() && !std::isfinite(stored))
        throw EOverflow();
    return stored;
}

}  // namespace lab5
