#include "number_writing.h"

#include "extended_printing.h"
#include "separator_fixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

// The largest and the smallest normal extended magnitude.
constexpr Extended Largest = Extended::FromBits(0x7FFE, ~std::uint64_t{0});
constexpr Extended SmallestNormal = Extended::FromBits(1, Extended::LeadingBit);

class NumberWriting : public EachSeparator {};

struct Case {
    Extended value;
    const char* text;
};

// Decimal values stand for the double nearest to them, as the program gets
// them; where the case depends on it, the comment says on which side of the
// decimal number that double lies.
const Case GeneralCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {25.0, "25"},
    {1.5, "1,5"},
    {-2.75, "-2,75"},
    {25.08, "25,08"},
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {0.1 + 0.2, "0,3"},
    {0.0001, "0,0001"},
    {0.00012345, "0,00012345"},
    {0.00001, "1E-5"},
    {1.5e-7, "1,5E-7"},
    {1.5e20, "1,5E20"},
    {1e14, "100000000000000"},
    {1e15 - 1, "999999999999999"},
    {1e15, "1E15"},
    {1e15 - 0.1, "1E15"},  // 999999999999999.875
    {1e14 + 0.5, "100000000000001"},
    {1.23456789012345678e17, "1,23456789012346E17"},
    {1500.0, "1500"},
    {-1e-10, "-1E-10"},
    // The extended range as a whole: the largest and the smallest normal
    // magnitude; below that a value writes as zero.
    {Largest, "1,18973149535723E4932"},
    {-Largest, "-1,18973149535723E4932"},
    {SmallestNormal, "3,36210314311209E-4932"},
    {SmallestNormal / 2, "0"},
    // Exactly 7,20125671982660499…E406: the scaling by 10^-389 through the
    // tables rounds the 18-digit figure to …500, which then rounds half up.
    {Bits(0xBB8A435DF25F8FA7, 1288), "7,20125671982661E406"},
    {Extended::Infinity(), "INF"},
    {-Extended::Infinity(), "-INF"},
    {Extended::Indefinite(), "NAN"},
};

TEST_P(NumberWriting, FloatToStrWritesFifteenSignificantDigits)
{
    for (const Case& c : GeneralCases)
        EXPECT_EQ(FloatToStr(c.value, format), WithSeparator(c.text)) << c.text;
}

const Case FixedCases[] = {
    {0.0, "0,00"},           {-0.0, "0,00"},           {0.001, "0,00"},        {1e-10, "0,00"},
    {-0.004, "0,00"},        {-0.005, "-0,01"},  // just beyond -0.005
    {0.005, "0,01"},                             // just above
    {3.5, "3,50"},           {0.125, "0,13"},          {0.375, "0,38"},        {0.05, "0,05"},
    {2.675, "2,67"},                                                           // just below
    {0.995, "0,99"},                                                           // just below
    {25.08, "25,08"},        {123.456, "123,46"},      {999.995, "1000,00"},   // just above
    {1234.567, "1234,60"},   {6544.1234, "6544,10"},   {9999.95, "10000,00"},  // just above
    {12345.678, "12346,00"}, {99999.4, "99999,00"},    {99999.49, "99999,00"}, {99999.5, "1E5"},
    {100000.123, "1E5"},     {-123456.0, "-1,2346E5"}, {1e20, "1E20"},         {Extended::Infinity(), "INF"},
};

TEST_P(NumberWriting, FixedFormatWritesTwoDecimalsOfFiveDigits)
{
    for (const Case& c : FixedCases)
        EXPECT_EQ(FloatToStrF(c.value, ffFixed, 5, 2, format), WithSeparator(c.text)) << c.text;
}

TEST_P(NumberWriting, FixedFormatFollowsItsDecimalCount)
{
    EXPECT_EQ(FloatToStrF(2.5, ffFixed, 15, 0, format), "3");
    EXPECT_EQ(FloatToStrF(0.0005, ffFixed, 15, 4, format), WithSeparator("0,0005"));
    EXPECT_EQ(FloatToStrF(0.125, ffFixed, 15, 6, format), WithSeparator("0,125000"));
    EXPECT_EQ(FloatToStrF(-1.5, ffFixed, 15, 1, format), WithSeparator("-1,5"));
}

// Precision 18 shows the first rounding stage, to 18 digits with ties to
// even; for the largest magnitude the scaling by 10^-4914 through the tables
// ends one unit below the exact figure …176502 → …177.
TEST_P(NumberWriting, EighteenDigitsShowTheFirstRounding)
{
    EXPECT_EQ(FloatToStrF(Bits(0xCCCCCCCCCCCCCCCD, -67), ffGeneral, 18, 0, format), WithSeparator("0,1"));
    EXPECT_EQ(FloatToStrF(Extended(1) / 3, ffGeneral, 18, 0, format), WithSeparator("0,333333333333333333"));
    EXPECT_EQ(FloatToStrF(2.0 / 3.0, ffGeneral, 18, 0, format), WithSeparator("0,66666666666666663"));
    EXPECT_EQ(FloatToStrF(SmallestNormal, ffGeneral, 18, 0, format), WithSeparator("3,36210314311209351E-4932"));
    EXPECT_EQ(FloatToStrF(Largest, ffGeneral, 18, 0, format), WithSeparator("1,18973149535723176E4932"));
}

TEST_P(NumberWriting, PrecisionAndDigitsAreClamped)
{
    EXPECT_EQ(FloatToStrF(1234.0, ffGeneral, 1, 0, format), WithSeparator("1,2E3"));
    EXPECT_EQ(FloatToStrF(Extended(1) / 3, ffGeneral, 40, 0, format),
              FloatToStrF(Extended(1) / 3, ffGeneral, 18, 0, format));
    EXPECT_EQ(FloatToStrF(1.5, ffFixed, 5, -3, format), "2");
    EXPECT_EQ(FloatToStrF(0.5, ffFixed, 18, 30, format), WithSeparator("0,500000000000000000"));
}

TEST_P(NumberWriting, UnusedFormatsWriteAsGeneral)
{
    for (TFloatFormat floatFormat : {ffExponent, ffNumber, ffCurrency}) {
        EXPECT_EQ(FloatToStrF(1234.5678, floatFormat, 6, 2, format), WithSeparator("1234,57"));
        EXPECT_EQ(FloatToStrF(1.5e20, floatFormat, 6, 2, format), WithSeparator("1,5E20"));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberWriting, ::testing::Values(',', '.'));

TEST(IntToStr, WholeRange)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1), "1");
    EXPECT_EQ(IntToStr(5), "5");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(1000000), "1000000");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

}  // namespace
