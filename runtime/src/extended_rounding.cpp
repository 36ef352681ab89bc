#include "extended_parts.h"

namespace {

constexpr std::uint64_t Half = Extended::LeadingBit;

std::uint16_t Sign(bool negative) {
    return negative ? 0x8000 : 0;
}

// Nearest, ties to even, on the bits below significand.hi.
std::uint64_t RoundedHigh(Wide significand, bool& carry) {
    const bool up = significand.lo > Half || (significand.lo == Half && (significand.hi & 1) != 0);
    const std::uint64_t rounded = significand.hi + (up ? 1 : 0);
    carry = up && rounded == 0;
    return rounded;
}

}  // namespace

Extended RoundToExtended(bool negative, int exponent, Wide significand) {
    int field = exponent + Extended::Bias;
    if (field >= 1) {
        bool carry;
        std::uint64_t rounded = RoundedHigh(significand, carry);
        if (carry) {
            rounded = Extended::LeadingBit;
            ++field;
        }
        if (field >= Extended::MaxField) return Extended::Infinity(negative);
        return Extended::FromBits(static_cast<std::uint16_t>(Sign(negative) | field), rounded);
    }
    // Gradual underflow: the subnormal's last bit is worth 2^(1 - bias - 63),
    // the same as that of the smallest normal. A result that rounds up to the
    // leading bit becomes that normal.
    bool carry;
    const std::uint64_t rounded = RoundedHigh(ShiftRightSticky(significand, std::min(1 - field, 128)), carry);
    return Extended::FromBits(static_cast<std::uint16_t>(Sign(negative) | (rounded >> 63)), rounded);
}
