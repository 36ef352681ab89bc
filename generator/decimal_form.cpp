#include "decimal_form.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "power_of_ten.h"

namespace {

constexpr Extended TenTo17 = 1e17L;
constexpr Extended TenTo18 = 1e18L;
constexpr int FigureLength = 18;

// floor(e2 × log10 2) + 1 with log10 2 taken as 19728 / 65536; the floor
// goes toward minus infinity for negative e2 as well.
int EstimateDecimalExponent(int e2) {
    const int scaled = e2 * 19728;
    const int quotient = scaled / 65536 - (scaled % 65536 < 0 ? 1 : 0);
    return quotient + 1;
}

// |v| as an integer of exactly 18 digits, ties to even, and its exponent.
std::string EighteenDigits(Extended magnitude, int& exponent) {
    int estimate = EstimateDecimalExponent(std::ilogb(magnitude));
    Extended m;
    for (;;) {
        m = std::nearbyint(ScaleByPowerOfTen(magnitude, FigureLength - estimate));
        exponent = estimate;
        if (m >= TenTo18) {
            m = std::nearbyint(m / 10);
            exponent = estimate + 1;
        }
        // The scaling of the tiniest magnitudes can fall short of 18 digits.
        if (m >= TenTo17) break;
        --estimate;
    }
    auto n = static_cast<std::uint64_t>(m);
    std::string figure(FigureLength, '0');
    for (int i = FigureLength - 1; i >= 0; --i, n /= 10) figure[i] = static_cast<char>('0' + n % 10);
    return figure;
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

    int exponent;
    const std::string figure = EighteenDigits(std::fabs(v), exponent);
    int cut = exponent + decimals;
    if (cut < 0) return form;
    cut = std::min(cut, precision);

    std::string digits = figure.substr(0, cut);
    if (cut < FigureLength && figure[cut] >= '5') {
        // Half up: nines that overflow drop out and carry to the left.
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            digits.push_back('1');
            ++exponent;
        } else {
            ++digits.back();
        }
    } else {
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    form.digits = std::move(digits);
    form.exponent = static_cast<std::int16_t>(exponent);
    form.negative = !form.digits.empty() && std::signbit(v);
    return form;
}
