/*
 * Lays out numbers as text: general or scientific, fixed with a set number of decimals, or a plain
 * 32-bit integer. For floating values ToDecimalForm does all the rounding first and yields digits
 * and an exponent, the value being 0.digits × 10^exponent; the layouts here only place the
 * separator and fill in zeros. FloatToStrF clamps its arguments before either layout runs, and
 * each text is built in a TextBuffer of its own.
 */
#include "number_writing.h"

#include "decimal_form.h"

#include <algorithm>

namespace lab5 {

namespace {

// Builds a number text in place; the longest text (a fixed layout with 18
// integer digits and 18 decimals, or an 18-digit scientific one) fits.
class TextBuffer {
public:
    // Nothing checks the bound, so callers must keep the whole text within 64 characters.
    void Put(char c) { text_[length_++] = c; }
    void Put(std::string_view s)
    {
        std::copy(s.begin(), s.end(), text_ + length_);
        length_ += static_cast<int>(s.size());
    }
    void Repeat(char c, int count)
    {
        for (int i = 0; i < count; ++i)
            Put(c);
    }
    // The digits at positions [from, from + count) of digits, filled up with
    // "0" beyond its end.
    void DigitsPadded(std::string_view digits, int from, int count)
    {
        const int available = std::clamp(static_cast<int>(digits.size()) - from, 0, count);
        // The start is capped because substr throws beyond the size: 1500 has digits 15 and
        // exponent 4, so its decimals start at position 4 and are all padding.
        Put(digits.substr(static_cast<std::size_t>(std::min(from, static_cast<int>(digits.size()))),
                          static_cast<std::size_t>(available)));
        Repeat('0', count - available);
    }
    std::string Text() const { return {text_, static_cast<std::size_t>(length_)}; }

private:
    char text_[64];
    int length_ = 0;
};

void PutInteger(TextBuffer& out, std::int32_t value)
{
    // Widened first so that the magnitude of the smallest value fits.
    const std::int64_t wide = value;
    std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    // Ten digits hold the largest magnitude, 2147483648; they are produced lowest first and put
    // out in reverse.
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        out.Put('-');
    while (count > 0)
        out.Put(digits[--count]);
}

std::string GeneralText(const DecimalForm& form, int precision, char separator)
{
    if (form.kind == DecimalForm::NotANumber)
        return "NAN";
    if (form.kind == DecimalForm::Infinite)
        return form.negative ? "-INF" : "INF";

    const int e = form.exponent;
    const std::string_view digits = form.Digits();
    TextBuffer out;
    if (form.negative)
        out.Put('-');
    // At precision 15, digits 1 with exponent 16 give 1E15, while digits 12345 with exponent -3
    // still give 0.00012345. Zero, with no digits and exponent 0, must miss this branch, which
    // reads digits[0].
    if (e > precision || e < -3) {
        out.Put(digits[0]);
        if (digits.size() > 1) {
            out.Put(separator);
            out.Put(digits.substr(1));
        }
        out.Put('E');
        PutInteger(out, e - 1);
    } else if (e > 0) {
        out.DigitsPadded(digits, 0, e);
        if (static_cast<int>(digits.size()) > e) {
            out.Put(separator);
            out.Put(digits.substr(static_cast<std::size_t>(e)));
        }
    } else {
        out.Put('0');
        if (!digits.empty()) {
            out.Put(separator);
            out.Repeat('0', -e);
            out.Put(digits);
        }
    }
    return out.Text();
}

std::string FixedText(const DecimalForm& form, int precision, int decimals, char separator)
{
    // A number with more integer digits than the precision comes out in scientific form, as
    // GeneralText makes the same exponent test.
    if (form.kind != DecimalForm::Finite || form.exponent > precision)
        return GeneralText(form, precision, separator);

    const int e = form.exponent;
    const std::string_view digits = form.Digits();
    TextBuffer out;
    if (form.negative)
        out.Put('-');
    if (e > 0) {
        out.DigitsPadded(digits, 0, e);
    } else {
        out.Put('0');
    }
    if (decimals > 0) {
        out.Put(separator);
        if (e < 0) {
            // Capped so that the count left for digits is not negative: 0.05 with two decimals has
            // exponent -1, giving one zero and then the 5.
            const int zeros = std::min(-e, decimals);
            out.Repeat('0', zeros);
            out.DigitsPadded(digits, 0, decimals - zeros);
        } else {
            out.DigitsPadded(digits, e, decimals);
        }
    }
    return out.Text();
}

}  // namespace

std::string FloatToStr(Extended value, const NumberFormat& format)
{
    return FloatToStrF(value, ffGeneral, 15, 0, format);
}

std::string FloatToStrF(Extended value, TFloatFormat floatFormat, int precision, int digits, const NumberFormat& format)
{
    // The upper bounds are what keep the longest fixed text within the buffer.
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    const char separator = format.decimalSeparator;
    if (floatFormat == ffFixed)
        return FixedText(ToDecimalForm(value, precision, digits), precision, digits, separator);
    return GeneralText(ToDecimalForm(value, precision, AllDecimals), precision, separator);
}

std::string IntToStr(std::int32_t value)
{
    TextBuffer out;
    PutInteger(out, value);
    return out.Text();
}

}  // namespace lab5
