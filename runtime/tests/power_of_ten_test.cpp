#include "power_of_ten.h"

#include "extended_printing.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

// The expected values were computed with exact integer arithmetic: 10^n,
// and the scaling's own chain of roundings, each rounded to a 64-bit
// significand with ties to even.
struct Power {
    int n;
    Extended expected;
};

// One table factor each, so the result is the table entry: the extended
// value nearest to the power (exact up to 10^27).
const Power TableEntries[] = {
    {27, Bits(0xCECB8F27F4200F3A, 26)},
    {28, Bits(0x813F3978F8940984, 30)},
    {31, Bits(0xFC6F7C4045812296, 39)},
    {32, Bits(0x9DC5ADA82B70B59E, 43)},
    {96, Bits(0xEFB3AB16C59B14A3, 255)},
    {480, Bits(0xB83ED8DC0795A262, 1531)},
    {512, Bits(0xE319A0AEA60E91C7, 1637)},
    {1024, Bits(0xC976758681750C17, 3338)},
    {4096, Bits(0xC46052028A20979B, 13543)},
    {4608, Bits(0xAE3511626ED559F0, 15244)},
};

TEST(PowerOfTen, TableEntriesAreTheNearestExtendedValues)
{
    for (const Power& p : TableEntries)
        EXPECT_EQ(ScaleByPowerOfTen(1, p.n), p.expected) << "10^" << p.n;
}

// Several factors, each product or quotient rounded on its own: 10^600 and
// 10^-600 land one unit away from the nearest values (…FB28p1930 and
// …3E9Ap-2057), and 10^-4950 ends as a subnormal.
const Power Chains[] = {
    {600, Bits(0x8EB39714297EFB27, 1930)},
    {-600, Bits(0xE5A04AA62B553E9B, -2057)},
    {-28, Bits(0xFD87B5F28300CA0E, -157)},
    {4932, Bits(0xD72CB2A95C7EF6CD, 16320)},
    {-4950, Bits(0x3, -16445)},
};

TEST(PowerOfTen, RoundsAfterEveryFactorInTableOrder)
{
    for (const Power& p : Chains)
        EXPECT_EQ(ScaleByPowerOfTen(1, p.n), p.expected) << "10^" << p.n;
    EXPECT_EQ(ScaleByPowerOfTen(3, -1), Bits(0x999999999999999A, -65));
}

TEST(PowerOfTen, ZeroPowerLeavesTheValueAlone)
{
    EXPECT_EQ(ScaleByPowerOfTen(0.1, 0), 0.1);
    EXPECT_EQ(ScaleByPowerOfTen(Bits(1, -16445), 0), Bits(1, -16445));
}

TEST(PowerOfTen, OverflowIsInfiniteWithTheSign)
{
    EXPECT_EQ(ScaleByPowerOfTen(1, 4933), Extended::Infinity());
    EXPECT_EQ(ScaleByPowerOfTen(-1, 4933), -Extended::Infinity());
    EXPECT_EQ(ScaleByPowerOfTen(Bits(1, -13000), 5120), Extended::Infinity());
}

TEST(PowerOfTen, BeyondTheTablesDownwardIsZero)
{
    EXPECT_EQ(ScaleByPowerOfTen(Bits(1, 13000), -5120), 0);
    EXPECT_TRUE(ScaleByPowerOfTen(-1, -5120).SignBit());
    EXPECT_EQ(ScaleByPowerOfTen(1, -4999), 0);
}

}  // namespace
