// Extended against the x87 FPU on any two operands. Bytes 0 to 9 and 10 to
// 19 are the operands in the 10-byte memory format; the leading significand
// bit is set from the exponent, so every value of the format can come up
// (the encodings no arithmetic produces are left out).
// Property: the four operations, the comparisons and the conversion to
// double and back give the same bits and raise the same errors as the FPU.
#include "fuzz_check.h"
#include "hardware_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

Extended Operand(const std::uint8_t* bytes)
{
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const auto signAndExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    if ((signAndExponent & Extended::MaxField) != 0)
        significand |= Extended::LeadingBit;
    else
        significand &= ~Extended::LeadingBit;
    return Extended::FromBits(signAndExponent, significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#ifdef LAB5_HARDWARE_ORACLE
    if (size < 20)
        return 0;
    const Extended a = Operand(data), b = Operand(data + 10);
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
