#pragma once
// 128-bit unsigned arithmetic from 64-bit halves, for the significands of
// the extended real: portable C++ needs no compiler's 128-bit type for it.
#include <bit>
#include <cstdint>

namespace lab5 {

struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

// The full product of two 64-bit integers, from 32-bit halves.
inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t mask = 0xFFFFFFFF;
    const std::uint64_t aLow = a & mask, aHigh = a >> 32, bLow = b & mask, bHigh = b >> 32;
    const std::uint64_t low = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow;
    const std::uint64_t middle2 = aLow * bHigh;
    const std::uint64_t high = aHigh * bHigh;
    // Sum of the three terms at bit 32 is below 3 × 2^32: no overflow.
    const std::uint64_t cross = (low >> 32) + (middle1 & mask) + (middle2 & mask);
    return {high + (middle1 >> 32) + (middle2 >> 32) + (cross >> 32), (cross << 32) | (low & mask)};
}

// (high × 2^64 + low) / divisor for high < divisor and a divisor with its top
// bit set, so that the quotient fits 64 bits: two schoolbook steps of one
// 32-bit digit each, every estimate from a 64-by-32-bit division corrected
// at most twice.
constexpr std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                   std::uint64_t& remainder)
{
    const std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t dHigh = divisor >> 32, dLow = divisor & 0xFFFFFFFF;
    const auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / dHigh, r = top - q * dHigh;
        while (q >= base || q * dLow > (r << 32) + next) {
            --q;
            r += dHigh;
            if (r >= base)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(high, low >> 32);
    // Everything below wraps modulo 2^64, and the true values fit.
    const std::uint64_t partial = (high << 32) + (low >> 32) - q1 * divisor;
    const std::uint64_t q0 = digit(partial, low & 0xFFFFFFFF);
    remainder = (partial << 32) + (low & 0xFFFFFFFF) - q0 * divisor;
    return q1 << 32 | q0;
}

// The reciprocal of a divisor with its top bit set, floor((2^128 - 1) /
// divisor) - 2^64, with which DivideByReciprocal divides by it.
constexpr std::uint64_t Reciprocal(std::uint64_t divisor)
{
    std::uint64_t remainder = 0;
    return DivideWide(~divisor, ~std::uint64_t{0}, divisor, remainder);
}

inline Wide AddWide(Wide a, Wide b, bool& carry)
{
    const std::uint64_t lo = a.lo + b.lo;
    const std::uint64_t hi = a.hi + b.hi + (lo < a.lo ? 1 : 0);
    carry = hi < a.hi || (hi == a.hi && lo < a.lo);
    return {hi, lo};
}

// a - b for a >= b.
inline Wide SubtractWide(Wide a, Wide b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

inline int CountLeadingZeros(Wide a)
{
    return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

inline Wide ShiftLeft(Wide a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return {a.lo << (n - 64), 0};
    return {a.hi << n | a.lo >> (64 - n), a.lo << n};
}

// a shifted right by n bits; any bit shifted out sets the lowest bit, so
// that rounding still sees that something nonzero lay below.
inline Wide ShiftRightSticky(Wide a, int n)
{
    if (n == 0)
        return a;
    if (n >= 128)
        return {0, (a.hi | a.lo) != 0 ? 1u : 0u};
    if (n >= 64) {
        const bool lost = a.lo != 0 || (n > 64 && (a.hi << (128 - n)) != 0);
        return {0, (n == 64 ? a.hi : a.hi >> (n - 64)) | (lost ? 1 : 0)};
    }
    const bool lost = (a.lo << (64 - n)) != 0;
    return {a.hi >> n, (a.lo >> n | a.hi << (64 - n)) | (lost ? 1 : 0)};
}

// The same division as DivideWide with two multiplications instead of two
// hardware divisions, given the divisor's reciprocal (Möller and Granlund,
// "Improved division by invariant integers", algorithm 4).
inline std::uint64_t DivideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                        std::uint64_t reciprocal, std::uint64_t& remainder)
{
    Wide q = MultiplyWide(reciprocal, high);
    bool carry;
    q = AddWide(q, {high, low}, carry);
    std::uint64_t quotient = q.hi + 1;
    std::uint64_t r = low - quotient * divisor;
    if (r > q.lo) {
        --quotient;
        r += divisor;
    }
    if (r >= divisor) {
        ++quotient;
        r -= divisor;
    }
    remainder = r;
    return quotient;
}

}  // namespace lab5
