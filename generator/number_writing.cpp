/*
 * Turns numbers into text with the process-wide decimal separator. FloatToStrF clamps its limits,
 * has ToDecimalForm round the value, and hands the digits and exponent to a layout function that
 * only places and pads them. The exponent e puts the point before the first digit, so the value is
 * 0.digits × 10^e: 25 has digits 25 and e = 2.
 */
#include "number_writing.h"

#include <algorithm>

#include "decimal_form.h"
#include "decimal_separator.h"

namespace {

// The digits at positions [from, from + count) of the digit string, filled up
// with "0" beyond its end.
std::string DigitsPadded(const std::string& digits, int from, int count) {
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count && from + i < static_cast<int>(digits.size()); ++i) text[i] = digits[from + i];
    return text;
}

std::string GeneralText(const DecimalForm& form, int precision) {
    if (form.kind == DecimalForm::NotANumber) return "NAN";
    if (form.kind == DecimalForm::Infinite) return form.negative ? "-INF" : "INF";

    const char separator = DecimalSeparator();
    const int e = form.exponent;
    const int length = static_cast<int>(form.digits.size());
    std::string text = form.negative ? "-" : "";
    // With "." as separator, 0.00012 (digits 12, e = -3) stays plain, while 0.000012 (e = -4)
    // becomes 1.2E-5; the written exponent is e - 1 because one digit precedes the separator.
    if (e > precision || e < -3) {
        text += form.digits[0];
        if (length > 1) {
            text += separator;
            text.append(form.digits, 1);
        }
        text += 'E';
        text += IntToStr(e - 1);
    } else if (e > 0) {
        // Rounding drops trailing zeros, so they are restored here: 1200 arrives as digits 12 with
        // e = 4.
        text += DigitsPadded(form.digits, 0, e);
        if (length > e) {
            text += separator;
            text.append(form.digits, e);
        }
    } else {
        text += '0';
        if (length > 0) {
            text += separator;
            text.append(-e, '0');
            text += form.digits;
        }
    }
    return text;
}

std::string FixedText(const DecimalForm& form, int precision, int decimals) {
    // An integer part longer than the precision has too few digits for fixed form.
    if (form.kind != DecimalForm::Finite || form.exponent > precision) return GeneralText(form, precision);

    const int e = form.exponent;
    std::string text = form.negative ? "-" : "";
    text += e > 0 ? DigitsPadded(form.digits, 0, e) : "0";
    if (decimals > 0) {
        text += DecimalSeparator();
        // A negative e cannot be a start index for DigitsPadded, so the zeros come first: 0.00123
        // to four decimals has digits 12 and e = -2, giving 00, then 12.
        if (e < 0) {
            const int zeros = std::min(-e, decimals);
            text.append(zeros, '0');
            text += DigitsPadded(form.digits, 0, decimals - zeros);
        } else {
            text += DigitsPadded(form.digits, e, decimals);
        }
    }
    return text;
}

}  // namespace

std::string FloatToStr(Extended value) {
    return FloatToStrF(value, ffGeneral, 15, 0);
}

std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits) {
    // The upper bound matches the 18 digits that ToDecimalForm works out.
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    if (format == ffFixed) return FixedText(ToDecimalForm(value, precision, digits), precision, digits);
    return GeneralText(ToDecimalForm(value, precision, AllDecimals), precision);
}

std::string IntToStr(std::int32_t value) {
    // Widened first so that the magnitude of the smallest value fits.
    const std::int64_t wide = value;
    std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    std::string digits;
    // Runs at least once, so zero gives "0".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}
