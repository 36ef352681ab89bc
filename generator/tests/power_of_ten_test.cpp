#include "power_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>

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
constexpr Power TableEntries[] = {
    {27, 0xCECB8F27F4200F3Ap26L},     {28, 0x813F3978F8940984p30L},
    {31, 0xFC6F7C4045812296p39L},     {32, 0x9DC5ADA82B70B59Ep43L},
    {96, 0xEFB3AB16C59B14A3p255L},    {480, 0xB83ED8DC0795A262p1531L},
    {512, 0xE319A0AEA60E91C7p1637L},  {1024, 0xC976758681750C17p3338L},
    {4096, 0xC46052028A20979Bp13543L}, {4608, 0xAE3511626ED559F0p15244L},
};

TEST(PowerOfTen, TableEntriesAreTheNearestExtendedValues) {
    for (const Power& p : TableEntries) EXPECT_EQ(ScaleByPowerOfTen(1.0L, p.n), p.expected) << "10^" << p.n;
}

// Several factors, each product or quotient rounded on its own: 10^600 and
// 10^-600 land one unit away from the nearest values (…FB28p1930 and
// …3E9Ap-2057), and 10^-4950 ends as a subnormal.
constexpr Power Chains[] = {
    {600, 0x8EB39714297EFB27p1930L},
    {-600, 0xE5A04AA62B553E9Bp-2057L},
    {-28, 0xFD87B5F28300CA0Ep-157L},
    {4932, 0xD72CB2A95C7EF6CDp16320L},
    {-4950, 0x3p-16445L},
};

TEST(PowerOfTen, RoundsAfterEveryFactorInTableOrder) {
    for (const Power& p : Chains) EXPECT_EQ(ScaleByPowerOfTen(1.0L, p.n), p.expected) << "10^" << p.n;
    EXPECT_EQ(ScaleByPowerOfTen(3.0L, -1), 0x999999999999999Ap-65L);
}

TEST(PowerOfTen, ZeroPowerLeavesTheValueAlone) {
    EXPECT_EQ(ScaleByPowerOfTen(0.1L, 0), 0.1L);
    EXPECT_EQ(ScaleByPowerOfTen(0x1p-16445L, 0), 0x1p-16445L);
}

TEST(PowerOfTen, OverflowIsInfiniteWithTheSign) {
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 4933), HUGE_VALL);
    EXPECT_EQ(ScaleByPowerOfTen(-1.0L, 4933), -HUGE_VALL);
    EXPECT_EQ(ScaleByPowerOfTen(1e-4000L, 5120), HUGE_VALL);
}

TEST(PowerOfTen, BeyondTheTablesDownwardIsZero) {
    EXPECT_EQ(ScaleByPowerOfTen(1e4000L, -5120), 0.0L);
    EXPECT_TRUE(std::signbit(ScaleByPowerOfTen(-1.0L, -5120)));
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -4999), 0.0L);
}

}  // namespace
