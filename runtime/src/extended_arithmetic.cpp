// The four operations, each rounded once to nearest-even, with the FPU's
// results for infinite, NaN and zero operands.
#include "extended_parts.h"
#include "quotient.h"

namespace lab5 {

namespace {

constexpr std::uint64_t QuietBit = Extended::LeadingBit >> 1;

bool IsSignalling(Extended x)
{
    return x.IsNaN() && (x.Significand() & QuietBit) == 0;
}

Extended Quiet(Extended x)
{
    return Extended::FromBits(x.SignAndExponent(), x.Significand() | QuietBit);
}

// The NaN that an operation with at least one NaN operand gives: a quiet one
// before a signalling one, of two alike the one with the larger significand
// (the positive one when those are equal), always quietened. Encodings the
// FPU refuses as operands give its default NaN.
Extended PropagateNaN(Extended a, Extended b)
{
    if (a.IsUnsupported() || b.IsUnsupported())
        return Extended::Indefinite();
    if (!b.IsNaN())
        return Quiet(a);
    if (!a.IsNaN())
        return Quiet(b);
    if (IsSignalling(a) != IsSignalling(b))
        return IsSignalling(a) ? b : a;
    const std::uint64_t x = a.Significand() | QuietBit, y = b.Significand() | QuietBit;
    if (x != y)
        return Quiet(x > y ? a : b);
    return Quiet(a.SignBit() && !b.SignBit() ? b : a);
}

std::uint16_t WithSign(bool negative)
{
    return negative ? 0x8000 : 0;
}

Extended Zero(bool negative)
{
    return Extended::FromBits(WithSign(negative), 0);
}

// A pseudo-denormal (exponent field 0 with the leading bit set) leaves the
// FPU with the field it is worth, 1; every other value as it is.
Extended Reencoded(Extended x)
{
    if (x.Field() != 0 || (x.Significand() & Extended::LeadingBit) == 0)
        return x;
    return Extended::FromBits(static_cast<std::uint16_t>(x.SignAndExponent() | 1), x.Significand());
}

// Both normal, the common case: already unpacked but for the exponent.
bool BothNormal(Extended a, Extended b)
{
    const auto normal = [](Extended x) {
        return static_cast<unsigned>(x.Field() - 1) < Extended::MaxField - 1
               && (x.Significand() & Extended::LeadingBit) != 0;
    };
    return normal(a) && normal(b);
}

Unpacked UnpackNormal(Extended x)
{
    return {x.SignBit(), x.Field() - Extended::Bias, x.Significand()};
}

// a + b, or a - b with negateB: b's sign is turned only past the NaN
// operands, whose sign the FPU keeps.
Extended Add(Extended a, Extended b, bool negateB)
{
    const bool bNegative = b.SignBit() != negateB;
    if (!BothNormal(a, b)) {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b);
        if (a.IsInfinite() || b.IsInfinite()) {
            if (a.IsInfinite() && b.IsInfinite() && a.SignBit() != bNegative)
                return Extended::Indefinite();
            return a.IsInfinite() ? a : Extended::Infinity(bNegative);
        }
        if (b.IsZero())
            return a.IsZero() ? Zero(a.SignBit() && bNegative) : Reencoded(a);
        if (a.IsZero())
            return Reencoded(
                Extended::FromBits(static_cast<std::uint16_t>(WithSign(bNegative) | b.Field()), b.Significand()));
    }

    Unpacked x = Unpack(a), y = Unpack(b);
    y.negative = bNegative;
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);
    // The smaller operand aligned below the larger; what falls off the
    // 128 bits only matters as a sticky bit.
    const Wide larger{x.significand, 0};
    const Wide smaller = ShiftRightSticky({y.significand, 0}, std::min(x.exponent - y.exponent, 128));
    if (x.negative == y.negative) {
        bool carry;
        Wide sum = AddWide(larger, smaller, carry);
        if (!carry)
            return RoundToExtended(x.negative, x.exponent, sum);
        sum = ShiftRightSticky(sum, 1);
        sum.hi |= Extended::LeadingBit;
        return RoundToExtended(x.negative, x.exponent + 1, sum);
    }
    const Wide difference = SubtractWide(larger, smaller);
    // Exact cancellation gives +0 when rounding to nearest.
    if (difference.hi == 0 && difference.lo == 0)
        return {};
    const int shift = CountLeadingZeros(difference);
    return RoundToExtended(x.negative, x.exponent - shift, ShiftLeft(difference, shift));
}

Extended Multiply(Unpacked x, Unpacked y)
{
    const bool negative = x.negative != y.negative;
    const Wide product = MultiplyWide(x.significand, y.significand);
    // Two significands of [1, 2) multiply to [1, 4).
    if ((product.hi & Extended::LeadingBit) != 0)
        return RoundToExtended(negative, x.exponent + y.exponent + 1, product);
    return RoundToExtended(negative, x.exponent + y.exponent, ShiftLeft(product, 1));
}

}  // namespace

Extended operator+(Extended a, Extended b)
{
    return Add(a, b, false);
}

Extended operator-(Extended a, Extended b)
{
    return Add(a, b, true);
}

Extended operator*(Extended a, Extended b)
{
    if (BothNormal(a, b))
        return Multiply(UnpackNormal(a), UnpackNormal(b));
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInfinite() || b.IsInfinite())
        return a.IsZero() || b.IsZero() ? Extended::Indefinite() : Extended::Infinity(negative);
    if (a.IsZero() || b.IsZero())
        return Zero(negative);

    return Multiply(Unpack(a), Unpack(b));
}

Extended operator/(Extended a, Extended b)
{
    if (BothNormal(a, b))
        return Quotient(UnpackNormal(a), UnpackNormal(b), DivideWide);
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInfinite())
        return b.IsInfinite() ? Extended::Indefinite() : Extended::Infinity(negative);
    if (b.IsInfinite())
        return Zero(negative);
    if (b.IsZero())
        return a.IsZero() ? Extended::Indefinite() : Extended::Infinity(negative);
    if (a.IsZero())
        return Zero(negative);

    return Quotient(Unpack(a), Unpack(b), DivideWide);
}

}  // namespace lab5
