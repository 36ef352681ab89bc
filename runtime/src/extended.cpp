#include "extended.h"

#include "extended_parts.h"

namespace lab5 {

Extended Extended::Scaled(std::uint64_t integer, int power)
{
    if (integer == 0)
        return {};
    const int shift = std::countl_zero(integer);
    return RoundToExtended(false, power + 63 - shift, {integer << shift, 0});
}

double Extended::ToDouble() const
{
    const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t infinity = std::uint64_t{0x7FF} << 52;
    if (IsUnsupported())
        return Indefinite().ToDouble();
    if (IsNaN()) {
        // The FPU keeps the sign and the top fraction bits, and quietens.
        return BitCast<double>(sign | infinity | std::uint64_t{1} << 51 | (significand_ << 1) >> 12);
    }
    if (IsInfinite())
        return BitCast<double>(sign | infinity);
    if (IsZero())
        return BitCast<double>(sign);

    // The double's exponent field, and how many bits of the significand do
    // not fit its 53 (more for a subnormal double).
    const Unpacked x = Unpack(*this);
    const int field = x.exponent + 1023;
    if (field >= 0x7FF)
        return BitCast<double>(sign | infinity);
    const int dropped = field >= 1 ? 11 : 11 + 1 - field;
    if (dropped > 64)
        return BitCast<double>(sign);
    const std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
    const std::uint64_t rest = x.significand << (64 - dropped) >> (64 - dropped);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t rounded = kept + (rest > half || (rest == half && (kept & 1) != 0) ? 1 : 0);
    // The leading bit of a normal figure adds one to the field, and a carry
    // out of the figure one more: that is how the exponent comes out right.
    const std::uint64_t bits = field >= 1 ? (static_cast<std::uint64_t>(field - 1) << 52) + rounded : rounded;
    return BitCast<double>(sign | bits);
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    if (a.IsNaN() || b.IsNaN())
        return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero())
        return std::partial_ordering::equivalent;
    if (a.SignBit() != b.SignBit())
        return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: order the magnitudes, then turn round for negatives.
    std::partial_ordering magnitude = std::partial_ordering::equivalent;
    if (a.IsZero() || b.IsZero()) {
        magnitude = a.IsZero() ? std::partial_ordering::less : std::partial_ordering::greater;
    } else if (a.IsInfinite() || b.IsInfinite()) {
        magnitude = a.IsInfinite() == b.IsInfinite() ? std::partial_ordering::equivalent
                    : a.IsInfinite()                 ? std::partial_ordering::greater
                                                     : std::partial_ordering::less;
    } else {
        const Unpacked x = Unpack(a), y = Unpack(b);
        magnitude = x.exponent != y.exponent ? x.exponent <=> y.exponent : x.significand <=> y.significand;
    }
    return a.SignBit() ? 0 <=> magnitude : magnitude;
}

}  // namespace lab5
