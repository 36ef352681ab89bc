// Writing arbitrary 10-byte extended encodings, every one included: also the
// unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs that no
// arithmetic produces. Byte 10, when present, picks the separator ("," for a
// comma, "." otherwise); bytes 11 to 13 pick a further format, precision and
// decimal count, written only to show that no argument crashes.
// Properties: every text is "INF", "-INF", "NAN" or a number StrToFloat reads;
// a finite value written by FloatToStr reads back within the 15 digits shown,
// and by FloatToStrF(ffFixed, 5, 2) within the digits that format shows.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "number_reading.h"
#include "number_writing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace lab5;

namespace {

// What the encoding is, from its bits: the x87 extended real keeps the
// leading significand bit explicit, so many encodings are not canonical.
enum class Encoding { Zero, Denormal, Normal, Infinity, NaN, NonCanonical };

Encoding Classify(Extended value)
{
    const std::uint64_t significand = value.Significand();
    const int exponent = value.Field();
    const bool leading = significand >> 63;
    if (exponent == 0) {
        if (significand == 0)
            return Encoding::Zero;
        return leading ? Encoding::NonCanonical : Encoding::Denormal;  // pseudo-denormal
    }
    if (!leading)
        return Encoding::NonCanonical;  // unnormal, pseudo-infinity, pseudo-NaN
    if (exponent == Extended::MaxField)
        return significand << 1 == 0 ? Encoding::Infinity : Encoding::NaN;
    return Encoding::Normal;
}

std::string Hex(const std::uint8_t* bytes)
{
    std::string text;
    for (int i = 9; i >= 0; --i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

// Decimal exponent E of a non-zero magnitude of at least the smallest
// normal: 10^(E-1) <= |v| < 10^E, or one more near a power of ten, which
// only widens the bounds below. From its fields, as the double range does
// not hold every extended magnitude.
int DecimalExponent(Extended magnitude)
{
    const double significand = static_cast<double>(magnitude.Significand()) / 0x1p63;
    const double log10 = std::log10(significand) + (magnitude.Field() - Extended::Bias) * std::log10(2.0);
    return static_cast<int>(std::floor(log10 + 1e-9)) + 1;
}

std::string Scientific(Extended value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4e", value.ToDouble());
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    const Extended value = ReadExtended(data);
    const NumberFormat numberFormat = FormatPickedBy(size > 10 ? data[10] : 0);
    const std::string where = "encoding " + Hex(data) + " with separator '" + numberFormat.decimalSeparator + "'";

    const std::string general = FloatToStr(value, numberFormat);
    const std::string fixed = FloatToStrF(value, ffFixed, 5, 2, numberFormat);
    if (size > 13) {
        const auto format = static_cast<TFloatFormat>(data[11] % 5);
        FloatToStrF(
            value, format, static_cast<std::int8_t>(data[12]), static_cast<std::int8_t>(data[13]), numberFormat);
    }
    FuzzCheck(FloatToStr(value, numberFormat) == general, "FloatToStr is not repeatable for " + where);

    const auto readBack = [&](const std::string& text, const char* how) {
        Extended read = 0;
        if (text == "INF" || text == "-INF" || text == "NAN")
            return read;
        FuzzCheck(TryReadNumber(text, numberFormat, read),
                  std::string(how) + " wrote " + Printable(text) + ", which does not read, for " + where);
        return read;
    };
    const Extended generalRead = readBack(general, "FloatToStr");
    const Extended fixedRead = readBack(fixed, "FloatToStrF(ffFixed, 5, 2)");

    const Encoding encoding = Classify(value);
    if (encoding == Encoding::Infinity) {
        FuzzCheck(general == (value < 0 ? "-INF" : "INF") && fixed == general,
                  "infinity wrote " + general + ", " + where);
    } else if (encoding == Encoding::NaN) {
        FuzzCheck(general == "NAN" && fixed == "NAN", "NaN wrote " + general + ", " + where);
    } else if (encoding != Encoding::NonCanonical) {
        const Extended magnitude = value.Abs();
        if (magnitude < Extended::FromBits(1, Extended::LeadingBit)) {
            FuzzCheck(general == "0", "a magnitude below the normal range wrote " + general + ", " + where);
        } else {
            // Half a unit in the 15th digit is at most 5e-15 of the value; the
            // rounding to 18 digits that comes first adds up to 5e-18, the
            // reading far less.
            const Extended error = (generalRead - value).Abs() / magnitude;
            FuzzCheck(error <= 5.006e-15,
                      "FloatToStr wrote " + general + ", off by a relative " + Scientific(error) + ", for " + where);
        }
        // Fixed with 5 digits and 2 decimals: half a unit in the 2nd decimal,
        // or in the 5th significant digit once the value reaches 1000.
        const int e = magnitude < 1 ? 0 : DecimalExponent(magnitude);
        Extended unit;
        TryReadNumber("1e" + std::to_string(e - 5 > -2 ? e - 5 : -2), NumberFormat{}, unit);
        const Extended error = (fixedRead - value).Abs();
        FuzzCheck(error <= unit * 0.50001,
                  "FloatToStrF(ffFixed, 5, 2) wrote " + fixed + ", off by " + Scientific(error) + ", for " + where);
    }
    return 0;
}
