// The FPU's results for the encodings no arithmetic produces, as measured on
// an x87 (the oracle test compares them live there): these hold on every
// processor the program is built for.
#include "extended.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

using namespace lab5;

namespace {

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Unnormals, pseudo-NaNs and pseudo-infinities convert to the FPU's default
// NaN, whatever their sign and significand.
TEST(Extended, RefusedEncodingsConvertToTheDefaultNaN)
{
    for (const Extended x : {Extended::FromBits(0x3FFF, 0x4000000000000000),
                             Extended::FromBits(0x0001, 0x7FFFFFFFFFFFFFFF),
                             Extended::FromBits(0xBFFF, 0),
                             Extended::FromBits(0x7FFF, 0),
                             Extended::FromBits(0x7FFF, 0x4000000000000000),
                             Extended::FromBits(0xFFFF, 0x123)})
        EXPECT_EQ(DoubleBits(x.ToDouble()), 0xFFF8000000000000) << std::hex << x.SignAndExponent();
}

// A pseudo-denormal meeting a zero comes out with the exponent field it is
// worth, 1; a true subnormal stays as it is.
TEST(Extended, PseudoDenormalPlusOrMinusZeroIsReencoded)
{
    struct Case {
        Extended result;
        std::uint16_t signAndExponent;
        std::uint64_t significand;
    };
    const Extended zero = Extended::FromBits(0, 0), negativeZero = Extended::FromBits(0x8000, 0);
    const Extended pseudo = Extended::FromBits(0x0000, 0x8000000000000000);
    const Extended negativePseudo = Extended::FromBits(0x8000, 0xFFFFFFFFFFFFFFFF);
    const Case cases[] = {
        {zero + pseudo, 0x0001, 0x8000000000000000},
        {pseudo + negativeZero, 0x0001, 0x8000000000000000},
        {zero - pseudo, 0x8001, 0x8000000000000000},
        {zero - negativePseudo, 0x0001, 0xFFFFFFFFFFFFFFFF},
        {negativePseudo - zero, 0x8001, 0xFFFFFFFFFFFFFFFF},
        {zero - Extended::FromBits(0x0000, 0xFFFFFFFFFFFFFFFF), 0x8001, 0xFFFFFFFFFFFFFFFF},
        {zero + Extended::FromBits(0x0000, 0x7FFFFFFFFFFFFFFF), 0x0000, 0x7FFFFFFFFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.SignAndExponent(), c.signAndExponent) << std::hex << c.significand;
        EXPECT_EQ(c.result.Significand(), c.significand);
    }
}

}  // namespace
