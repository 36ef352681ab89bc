#pragma once
// The 80-bit extended real in which the program reads and computes its
// values: sign, 15-bit exponent with bias 16383, 64-bit significand with an
// explicit leading bit. It is computed in software, so that every processor
// and compiler gives the same bits as the x87 FPU does with extended
// precision and rounding to nearest: each operation rounded once, ties to
// even, gradual underflow to subnormals and zero, and infinities and NaN
// where the FPU gives them (the checked operations turn those into errors).
#include "bit_cast.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace lab5 {

class Extended {
public:
    static constexpr int Bias = 16383;
    static constexpr std::uint16_t MaxField = 0x7FFF;  // infinity and NaN
    static constexpr std::uint64_t LeadingBit = std::uint64_t{1} << 63;

    constexpr Extended() = default;

    // Exact: every integer of up to 64 bits fits the significand.
    template<std::integral T>
    constexpr Extended(T value)
    {
        const bool negative = value < 0;
        std::uint64_t magnitude = static_cast<std::uint64_t>(value);
        if (negative)
            magnitude = ~magnitude + 1;
        if (magnitude == 0)
            return;
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        signAndExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (Bias + 63 - shift));
    }

    // Exact; a float widens through double, also exactly. A signalling NaN
    // comes out quiet, as from the FPU's load.
    constexpr Extended(double value)
    {
        const std::uint64_t bits = BitCast<std::uint64_t>(value);
        const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
        const int field = static_cast<int>(bits >> 52) & 0x7FF;
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field == 0x7FF) {
            significand_ = LeadingBit | fraction << 11 | (fraction != 0 ? LeadingBit >> 1 : 0);
            signAndExponent_ = sign | MaxField;
        } else if (field != 0) {
            significand_ = LeadingBit | fraction << 11;
            signAndExponent_ = static_cast<std::uint16_t>(sign | (field - 1023 + Bias));
        } else if (fraction != 0) {
            const int shift = std::countl_zero(fraction);
            significand_ = fraction << shift;
            signAndExponent_ = static_cast<std::uint16_t>(sign | (Bias - 1022 - 52 + 63 - shift));
        } else {
            signAndExponent_ = sign;
        }
    }

    // The value with these fields, exactly as the 10-byte memory format
    // holds them (bytes 8 and 9 are the sign and exponent).
    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        Extended x;
        x.signAndExponent_ = signAndExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // integer × 2^power, rounded once.
    static Extended Scaled(std::uint64_t integer, int power);
    static constexpr Extended Infinity(bool negative = false)
    {
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | MaxField), LeadingBit);
    }
    // The FPU's default NaN, the result of every invalid operation.
    static constexpr Extended Indefinite() { return FromBits(0xFFFF, LeadingBit | LeadingBit >> 1); }

    constexpr int Field() const { return signAndExponent_ & MaxField; }
    constexpr bool SignBit() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr bool IsZero() const { return Field() == 0 && significand_ == 0; }
    constexpr bool IsInfinite() const { return Field() == MaxField && significand_ == LeadingBit; }
    // Also the encodings the FPU refuses as operands (unnormals,
    // pseudo-infinities, pseudo-NaNs): it compares them as unordered.
    constexpr bool IsNaN() const
    {
        return Field() == MaxField ? significand_ != LeadingBit : Field() != 0 && (significand_ & LeadingBit) == 0;
    }
    constexpr bool IsFinite() const { return !IsInfinite() && !IsNaN(); }
    // Those refused encodings: the FPU gives its default NaN for them.
    constexpr bool IsUnsupported() const { return IsNaN() && (significand_ & LeadingBit) == 0; }

    constexpr Extended operator-() const { return FromBits(signAndExponent_ ^ 0x8000, significand_); }
    constexpr Extended Abs() const { return FromBits(signAndExponent_ & MaxField, significand_); }

    // Rounded to nearest-even, to a subnormal double where it is that small;
    // infinite beyond the double range; the default NaN for the refused
    // encodings.
    double ToDouble() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // Zeros are equal whatever their sign; NaN is unordered.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

}  // namespace lab5
