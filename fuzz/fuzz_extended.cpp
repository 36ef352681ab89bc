// Extended against the x87 FPU on any two operands. Bytes 0 to 9 and 10 to
// 19 are the operands in the 10-byte memory format; the leading significand
// bit is set from the exponent, so every value of the format can come up.
// Bits 0 and 1 of a 21st byte keep the first and the second operand as
// given instead, so the encodings no arithmetic produces come up too
// (unnormals, pseudo-NaNs, pseudo-infinities, pseudo-denormals) without
// taking half of the other inputs' time.
// Property: the four operations, the comparisons and the conversion to
// double and back give the same bits and raise the same errors as the FPU.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "hardware_oracle.h"

#include <cstddef>
#include <cstdint>

using namespace lab5;

namespace {

Extended Operand(const std::uint8_t* bytes, bool asGiven)
{
    const Extended given = ReadExtended(bytes);
    if (asGiven)
        return given;
    const std::uint64_t significand =
        given.Field() != 0 ? given.Significand() | Extended::LeadingBit : given.Significand() & ~Extended::LeadingBit;
    return Extended::FromBits(given.SignAndExponent(), significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#ifdef LAB5_HARDWARE_ORACLE
    if (size < 20)
        return 0;
    const int asGiven = size > 20 ? data[20] : 0;
    const Extended a = Operand(data, (asGiven & 1) != 0), b = Operand(data + 10, (asGiven & 2) != 0);
    for (const oracle::Operation operation : oracle::Operations) {
        const std::string difference = oracle::Compare(operation, a, b);
        FuzzCheck(difference.empty(), difference);
    }
    const std::string ordering = oracle::CompareOrdering(a, b);
    FuzzCheck(ordering.empty(), ordering);
    const std::string conversion = oracle::CompareDouble(a);
    FuzzCheck(conversion.empty(), conversion);
#else
    (void)data;
    (void)size;
#endif
    return 0;
}
