// Reading arbitrary bytes as a number. The first byte picks the separator:
// "," for a comma, "." for anything else; the rest is the text.
// Properties: an accepted text gives a finite value; StrToFloat accepts
// exactly the texts TryReadNumber accepts, with the same value, and rejects
// the others with the message that quotes the text unchanged.
#include "exceptions.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "number_reading.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lab5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [format, text, where] = ReadSeparatedText(data, size);

    Extended value = 0;
    const bool accepted = TryReadNumber(text, format, value);
    FuzzCheck(!accepted || value.IsFinite(), "accepted text gave a non-finite value: " + where);

    try {
        const Extended read = StrToFloat(text, format);
        FuzzCheck(accepted, "StrToFloat accepted what TryReadNumber rejects: " + where);
        FuzzCheck(read.SignAndExponent() == value.SignAndExponent() && read.Significand() == value.Significand(),
                  "StrToFloat and TryReadNumber differ: " + where);
    } catch (const EConvertError& error) {
        FuzzCheck(!accepted, "StrToFloat rejected what TryReadNumber accepts: " + where);
        FuzzCheck(error.Message == "'" + text + "' is not a valid floating point value",
                  "wrong message " + Printable(error.Message) + " for " + where);
    }
    return 0;
}
