// Extended against the x87 FPU, bit for bit, on a million operations whose
// operands are drawn to hit the hard cases: ties and sticky bits, carries out
// of the significand, cancellation, the edges of the exponent range,
// subnormal operands and results, exact and inexact quotients, and the
// encodings no arithmetic produces (unnormals, pseudo-NaNs,
// pseudo-infinities, pseudo-denormals).
#include "hardware_oracle.h"

#include <gtest/gtest.h>

#ifdef LAB5_HARDWARE_ORACLE

#include "power_of_ten.h"

#include <cfloat>
#include <cstdint>

using namespace lab5;

namespace {

using namespace oracle;

// A fixed pseudo-random source (splitmix64), so that a failure repeats.
class Bits {
public:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0x6C6162352D6B6579;
};

Extended Make(bool negative, int field, std::uint64_t significand)
{
    if (field != 0)
        significand |= Extended::LeadingBit;
    else
        significand &= ~Extended::LeadingBit;
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), significand);
}

// The leading bit against the exponent field: clear above field 0 (an
// unnormal, or at the top a pseudo-NaN or pseudo-infinity), set at field 0
// (a pseudo-denormal).
Extended Odd(bool negative, int field, std::uint64_t significand)
{
    const Extended x = Make(negative, field, significand);
    return Extended::FromBits(x.SignAndExponent(), x.Significand() ^ Extended::LeadingBit);
}

// Significands with structure: few bits (exact results, ties), runs of ones
// (carries), or random.
std::uint64_t Significand(Bits& bits)
{
    switch (bits.Below(5)) {
    case 0:
        return Extended::LeadingBit | std::uint64_t{1} << bits.Below(64) | std::uint64_t{1} << bits.Below(64);
    case 1:
        return ~std::uint64_t{0} << bits.Below(64);
    case 2:
        return ~std::uint64_t{0} >> bits.Below(64) ^ (std::uint64_t{1} << bits.Below(64));
    case 3:
        return bits.Next() << bits.Below(64);
    default:
        return bits.Next();
    }
}

Extended Operand(Bits& bits)
{
    const bool negative = bits.Below(2) == 0;
    switch (bits.Below(9)) {
    case 0:
        return Make(negative, bits.Below(Extended::MaxField + 1), bits.Next());
    case 8: {
        const int fields[] = {0, 0, 1 + bits.Below(Extended::MaxField - 1), Extended::MaxField};
        return Odd(negative, fields[bits.Below(4)], bits.Below(4) == 0 ? 0 : Significand(bits));
    }
    case 1:
        return Make(negative, bits.Below(3), Significand(bits));  // subnormal, smallest normals
    case 2:
        return Make(negative, Extended::MaxField - 1 - bits.Below(3), Significand(bits));  // largest
    case 3:
        return Make(negative, Extended::Bias - 8300 + bits.Below(2) * 16600 + bits.Below(64), Significand(bits));
    case 4: {
        const Extended specials[] = {
            Extended(0),
            Extended::Infinity(),
            Extended::Indefinite(),
            Extended::FromBits(Extended::MaxField, Extended::LeadingBit | 12345),  // signalling
            Extended::FromBits(Extended::MaxField, ~std::uint64_t{0}),
            Extended(1),
            Extended(10),
            Extended(0.1)};
        const Extended x = specials[bits.Below(8)];
        return negative ? -x : x;
    }
    case 5:
        return Extended(static_cast<std::int64_t>(bits.Next() >> bits.Below(64)) * (negative ? -1 : 1));
    default:
        return Make(negative, Extended::Bias - 70 + bits.Below(140), Significand(bits));
    }
}

// The second operand, often made from the first so that the operation
// meets the case it has to get right.
Extended Partner(Bits& bits, Extended a)
{
    const std::uint16_t sign = a.SignAndExponent() & 0x8000;
    const int field = a.Field();
    const auto near = [&](int distance) {
        const int f = field - distance;
        return Make(bits.Below(2) == 0,
                    f < 0                        ? 0
                    : f > Extended::MaxField - 1 ? Extended::MaxField - 1
                                                 : f,
                    Significand(bits));
    };
    switch (bits.Below(8)) {
    case 0:
        return near(62 + bits.Below(5));  // alignment ties
    case 1:
        return near(bits.Below(3) - 1);  // cancellation, carries
    case 2:
        return Extended::FromBits(a.SignAndExponent() ^ static_cast<std::uint16_t>(bits.Below(2) << 15),
                                  a.Significand() ^ (std::uint64_t{1} << bits.Below(8)));
    case 3:
        return Extended::FromBits(static_cast<std::uint16_t>(sign | (Extended::MaxField - field)), a.Significand());
    case 4:
        return near(bits.Below(200) - 100);
    default:
        return Operand(bits);
    }
}

TEST(ExtendedOracle, FpuComputesWithExtendedPrecision)
{
    volatile long double one = 1, tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one) << "the x87 precision control is not set to extended";
}

TEST(ExtendedOracle, AMillionOperationsAgreeBitForBit)
{
    Bits bits;
    int failures = 0;
    const auto expectAgreement = [&](const std::string& difference) {
        if (difference.empty() || ++failures > 20)
            return;
        ADD_FAILURE() << difference;
    };
    constexpr int Pairs = 125000;  // eight operations each
    for (int i = 0; i < Pairs; ++i) {
        const Extended a = Operand(bits);
        const Extended b = Partner(bits, a);
        for (const Operation operation : Operations)
            expectAgreement(Compare(operation, a, b));
        expectAgreement(CompareOrdering(a, b));
        expectAgreement(CompareDouble(a));
        // Exact quotients: a product of few-bit factors divided by either.
        const Extended product = Extended(static_cast<std::int64_t>(bits.Next() >> 33)) * b;
        expectAgreement(Compare(Operation::Divide, product, b));
        expectAgreement(Compare(Operation::Multiply, a, Extended::Scaled(1, bits.Below(200) - 100)));
    }
    EXPECT_EQ(failures, 0);
}

// Each odd encoding with each other and with the values that meet them in
// the corners: zeros of either sign, the smallest subnormal, infinity, NaN.
TEST(ExtendedOracle, EncodingsNoArithmeticProducesAgree)
{
    const Extended odd[] = {
        Extended::FromBits(0x3FFF, 0x4000000000000000),  // unnormal
        Extended::FromBits(0x8001, 1),
        Extended::FromBits(0x3FFF, 0),
        Extended::FromBits(0x7FFF, 0),  // pseudo-infinity
        Extended::FromBits(0xFFFF, 0),
        Extended::FromBits(0x7FFF, 0x4000000000000000),  // pseudo-NaN
        Extended::FromBits(0xFFFF, 0x123),
        Extended::FromBits(0x0000, 0x8000000000000000),  // pseudo-denormal
        Extended::FromBits(0x8000, 0xFFFFFFFFFFFFFFFF),
    };
    const Extended others[] = {Extended(0),
                               -Extended(0),
                               Extended(1),
                               Extended::FromBits(0, 1),
                               Extended::FromBits(0, 0x7FFFFFFFFFFFFFFF),
                               Extended::Infinity(),
                               Extended::Indefinite()};
    for (const Extended a : odd) {
        EXPECT_EQ(CompareDouble(a), "");
        EXPECT_EQ(CompareOrdering(a, Extended(1)), "");
        for (const Operation operation : Operations) {
            for (const Extended b : odd)
                EXPECT_EQ(Compare(operation, a, b), "");
            for (const Extended b : others) {
                EXPECT_EQ(Compare(operation, a, b), "");
                EXPECT_EQ(Compare(operation, b, a), "");
            }
        }
    }
}

// Dividing by the powers of ten has its own way to the quotient: the
// reciprocals of the table entries.
TEST(ExtendedOracle, DivisionsByPowersOfTenAgree)
{
    Bits bits;
    for (int i = 0; i < 50000; ++i) {
        const Extended v = Operand(bits);
        const int n = bits.Below(2) == 0 ? bits.Below(32) : bits.Below(5120);
        // The same chain of quotients on the FPU, with the table's own entries.
        volatile long double expected = ToHardware(v);
        for (const int factor : {n % 32, n / 32 % 16 * 32, n / 512 * 512}) {
            if (factor == 0)
                continue;
            const volatile long double entry = ToHardware(ScaleByPowerOfTen(1, factor));
            expected = expected / entry;
        }
        const Extended scaled = ScaleByPowerOfTen(v, -n);
        ASSERT_TRUE(SameBits(FromHardware(expected), scaled))
            << Hex(v) << " / 10^" << n << ": FPU " << Hex(FromHardware(expected)) << ", Extended " << Hex(scaled);
    }
}

TEST(ExtendedOracle, DoublesWidenExactly)
{
    Bits bits;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits.Next() >> bits.Below(12);
        double d;
        std::memcpy(&d, &pattern, sizeof d);
        const volatile long double widened = d;
        ASSERT_TRUE(SameBits(FromHardware(widened), Extended(d))) << std::hex << pattern;
        const volatile float f = static_cast<float>(d);
        const volatile long double widenedFloat = f;
        ASSERT_TRUE(SameBits(FromHardware(widenedFloat), Extended(f))) << std::hex << pattern;
    }
}

TEST(ExtendedOracle, IntegersConvertExactly)
{
    Bits bits;
    for (int i = 0; i < 20000; ++i) {
        const auto n = static_cast<std::int64_t>(bits.Next()) >> bits.Below(64);
        const volatile long double hardware = static_cast<long double>(n);
        ASSERT_TRUE(SameBits(FromHardware(hardware), Extended(n))) << n;
        const std::uint64_t u = bits.Next() >> bits.Below(64);
        const volatile long double unsignedHardware = static_cast<long double>(u);
        ASSERT_TRUE(SameBits(FromHardware(unsignedHardware), Extended(u))) << u;
    }
}

}  // namespace

#else

TEST(ExtendedOracle, NeedsTheX87)
{
    GTEST_SKIP() << "long double is not the x87 extended real on this build";
}

#endif
