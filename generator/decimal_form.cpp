#include "decimal_form.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "power_of_ten.h"

namespace {

constexpr Extended TenTo17 = 1e17L;
constexpr Extended TenTo18 = 1e18L;
constexpr Extended TwoTo63 = 9223372036854775808.0L;
constexpr int FigureLength = 18;

struct ExtendedBits {
    std::uint64_t significand;
    int biasedExponent;
};

ExtendedBits BitsOf(Extended x) {
    ExtendedBits bits;
    std::uint16_t signAndExponent;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand, sizeof signAndExponent);
    bits.biasedExponent = signAndExponent & 0x7FFF;
    return bits;
}

// The power-of-two exponent of a magnitude of at least the smallest normal;
// a pseudo-denormal (exponent field 0) counts like a denormal, as 2^-16382.
int BinaryExponent(Extended magnitude) {
    return std::max(BitsOf(magnitude).biasedExponent, 1) - 16383;
}

// floor(e2 × log10 2) + 1 with log10 2 taken as 19728 / 65536; the floor
// goes toward minus infinity for negative e2 as well.
int EstimateDecimalExponent(int e2) {
    const int scaled = e2 * 19728;
    const int quotient = scaled / 65536 - (scaled % 65536 < 0 ? 1 : 0);
    return quotient + 1;
}

// Rounds a non-negative value to an integer, ties to even. Adding 2^63 leaves
// no bits below the units, so the FPU's own rounding does the work; from 2^63
// on every extended value is already an integer. (The library's nearbyint
// saves and restores the whole FPU state and costs several times more.)
Extended RoundToInteger(Extended x) {
    return x >= TwoTo63 ? x : (x + TwoTo63) - TwoTo63;
}

// An integral value from 2^56 to below 2^64, read from its bits.
std::uint64_t ToInteger(Extended integral) {
    const ExtendedBits bits = BitsOf(integral);
    return bits.significand >> (63 - (bits.biasedExponent - 16383));
}

// Writes n as nine digits.
void WriteNineDigits(std::uint32_t n, char* out) {
    for (int i = 8; i >= 0; --i, n /= 10) out[i] = static_cast<char>('0' + n % 10);
}

// |v| as an integer of exactly 18 digits, ties to even, and its exponent.
void EighteenDigits(Extended magnitude, char* figure, int& exponent) {
    int estimate = EstimateDecimalExponent(BinaryExponent(magnitude));
    Extended m;
    for (;;) {
        m = RoundToInteger(ScaleByPowerOfTen(magnitude, FigureLength - estimate));
        exponent = estimate;
        if (m >= TenTo18) {
            m = RoundToInteger(m / 10);
            exponent = estimate + 1;
        }
        // The scaling of the tiniest magnitudes can fall short of 18 digits.
        if (m >= TenTo17) break;
        --estimate;
    }
    const std::uint64_t n = ToInteger(m);
    WriteNineDigits(static_cast<std::uint32_t>(n / 1000000000), figure);
    WriteNineDigits(static_cast<std::uint32_t>(n % 1000000000), figure + 9);
}

}  // namespace

DecimalForm ToDecimalForm(Extended v, int precision, int decimals) {
    DecimalForm form;
    if (std::isnan(v)) {
        form.kind = DecimalForm::NotANumber;
        return form;
    }
    if (std::isinf(v)) {
        form.kind = DecimalForm::Infinite;
        form.negative = std::signbit(v);
        return form;
    }
    if (std::fabs(v) < LDBL_MIN) return form;

    char figure[FigureLength];
    int exponent;
    EighteenDigits(std::fabs(v), figure, exponent);
    int cut = exponent + decimals;
    if (cut < 0) return form;
    cut = std::min(cut, precision);

    int length = cut;
    std::copy(figure, figure + cut, form.digits.begin());
    if (cut < FigureLength && figure[cut] >= '5') {
        // Half up: nines that overflow drop out and carry to the left.
        while (length > 0 && form.digits[length - 1] == '9') --length;
        if (length == 0) {
            form.digits[length++] = '1';
            ++exponent;
        } else {
            ++form.digits[length - 1];
        }
    } else {
        while (length > 0 && form.digits[length - 1] == '0') --length;
    }
    form.length = length;
    form.exponent = static_cast<std::int16_t>(exponent);
    form.negative = length > 0 && std::signbit(v);
    return form;
}
