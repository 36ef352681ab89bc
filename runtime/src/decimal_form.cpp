#include "decimal_form.h"

#include "integer_rounding.h"
#include "power_of_ten.h"

#include <algorithm>

namespace lab5 {

namespace {

constexpr std::uint64_t TenTo17 = 100000000000000000;
constexpr std::uint64_t TenTo18 = 1000000000000000000;
constexpr int FigureLength = 18;

// The power-of-two exponent of a magnitude of at least the smallest normal;
// a pseudo-denormal (exponent field 0) counts like a denormal, as 2^-16382.
int BinaryExponent(Extended magnitude)
{
    return std::max(magnitude.Field(), 1) - Extended::Bias;
}

// floor(e2 × log10 2) + 1 with log10 2 taken as 19728 / 65536; the floor
// goes toward minus infinity for negative e2 as well.
int EstimateDecimalExponent(int e2)
{
    const int scaled = e2 * 19728;
    const int quotient = scaled / 65536 - (scaled % 65536 < 0 ? 1 : 0);
    return quotient + 1;
}

// Writes n as nine digits.
void WriteNineDigits(std::uint32_t n, char* out)
{
    for (int i = 8; i >= 0; --i, n /= 10)
        out[i] = static_cast<char>('0' + n % 10);
}

// |v| as an integer of exactly 18 digits, ties to even, and its exponent.
void EighteenDigits(Extended magnitude, char* figure, int& exponent)
{
    int estimate = EstimateDecimalExponent(BinaryExponent(magnitude));
    std::uint64_t m;
    for (;;) {
        // The scaled magnitude lies below 2 × 10^18, well within 2^63.
        m = RoundToInteger(ScaleByPowerOfTen(magnitude, FigureLength - estimate));
        exponent = estimate;
        if (m >= TenTo18) {
            // m / 10 rounded to extended keeps a 64th of a unit at this size,
            // so halves stay exact and nothing else reaches one: rounding the
            // exact quotient to an integer, ties to even, is the same.
            const std::uint64_t remainder = m % 10;
            m /= 10;
            if (remainder > 5 || (remainder == 5 && (m & 1) != 0))
                ++m;
            exponent = estimate + 1;
        }
        // The scaling of the tiniest magnitudes can fall short of 18 digits.
        if (m >= TenTo17)
            break;
        --estimate;
    }
    WriteNineDigits(static_cast<std::uint32_t>(m / 1000000000), figure);
    WriteNineDigits(static_cast<std::uint32_t>(m % 1000000000), figure + 9);
}

}  // namespace

DecimalForm ToDecimalForm(Extended v, int precision, int decimals)
{
    DecimalForm form;
    if (v.IsNaN()) {
        form.kind = DecimalForm::NotANumber;
        return form;
    }
    if (v.IsInfinite()) {
        form.kind = DecimalForm::Infinite;
        form.negative = v.SignBit();
        return form;
    }
    // Zero and subnormals; a pseudo-denormal is worth the smallest normal.
    if (v.Field() == 0 && (v.Significand() & Extended::LeadingBit) == 0)
        return form;

    char figure[FigureLength];
    int exponent;
    EighteenDigits(v.Abs(), figure, exponent);
    int cut = exponent + decimals;
    if (cut < 0)
        return form;
    cut = std::min(cut, precision);

    int length = cut;
    std::copy(figure, figure + cut, form.digits.begin());
    if (cut < FigureLength && figure[cut] >= '5') {
        // Half up: nines that overflow drop out and carry to the left.
        while (length > 0 && form.digits[length - 1] == '9')
            --length;
        if (length == 0) {
            form.digits[length++] = '1';
            ++exponent;
        } else {
            ++form.digits[length - 1];
        }
    } else {
        while (length > 0 && form.digits[length - 1] == '0')
            --length;
    }
    form.length = length;
    form.exponent = static_cast<std::int16_t>(exponent);
    form.negative = length > 0 && v.SignBit();
    return form;
}

}  // namespace lab5
