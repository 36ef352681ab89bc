#include "decimal_form.h"

#include "extended_printing.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

constexpr Extended SmallestNormal = Extended::FromBits(1, Extended::LeadingBit);

struct FormCase {
    Extended value;
    int precision, decimals;
    DecimalForm::Kind kind;
    bool negative;
    int exponent;
    std::string digits;
};

// Decimal values stand for the double nearest to them; the comment says on
// which side of the decimal number it lies where that decides the case.
const FormCase Cases[] = {
    // Zero in every guise: empty digits, exponent 0, never negative.
    {0.0, 15, AllDecimals, DecimalForm::Finite, false, 0, ""},
    {-0.0, 15, AllDecimals, DecimalForm::Finite, false, 0, ""},
    {SmallestNormal / 2, 15, AllDecimals, DecimalForm::Finite, false, 0, ""},
    {1e-10, 5, 2, DecimalForm::Finite, false, 0, ""},  // cut before the first digit
    // Trailing zeros go; the exponent places the point.
    {25.08, 15, AllDecimals, DecimalForm::Finite, false, 2, "2508"},
    {1500.0, 15, AllDecimals, DecimalForm::Finite, false, 4, "15"},
    {-2.75, 15, AllDecimals, DecimalForm::Finite, true, 1, "275"},
    {0.00012345, 15, AllDecimals, DecimalForm::Finite, false, -3, "12345"},
    // Half up on the 18-digit figure, the carry running through nines.
    {0.125, 5, 2, DecimalForm::Finite, false, 0, "13"},
    {999.995, 5, 2, DecimalForm::Finite, false, 4, "1"},  // just above
    {1e15 - 0.1, 15, AllDecimals, DecimalForm::Finite, false, 16, "1"},
    {2.675, 5, 2, DecimalForm::Finite, false, 1, "267"},  // just below
    // A negative value that rounds away keeps its exponent but not its sign;
    // one that rounds up to a unit keeps the sign.
    {-0.004, 5, 2, DecimalForm::Finite, false, -2, ""},
    {-0.005, 5, 2, DecimalForm::Finite, true, -1, "1"},  // just beyond
    // The decimal count cuts before the precision does.
    {1234.567, 5, 2, DecimalForm::Finite, false, 4, "12346"},
    {0.05, 5, 2, DecimalForm::Finite, false, -1, "5"},
    // Eighteen digits: the first rounding stage alone, ties to even; the
    // tiniest magnitudes need the estimate lowered once.
    {Extended(1) / 3, 18, AllDecimals, DecimalForm::Finite, false, 0, "333333333333333333"},
    {Extended(1000000000000000005), 18, AllDecimals, DecimalForm::Finite, false, 19, "1"},
    {Extended(1000000000000000015), 18, AllDecimals, DecimalForm::Finite, false, 19, "100000000000000002"},
    {SmallestNormal, 18, AllDecimals, DecimalForm::Finite, false, -4931, "336210314311209351"},
    {Extended::FromBits(0x7FFE, ~std::uint64_t{0}),
     18,
     AllDecimals,
     DecimalForm::Finite,
     false,
     4933,
     "118973149535723176"},
    // Not finite: no digits.
    {Extended::Infinity(), 15, AllDecimals, DecimalForm::Infinite, false, 0, ""},
    {-Extended::Infinity(), 5, 2, DecimalForm::Infinite, true, 0, ""},
    {Extended::Indefinite(), 15, AllDecimals, DecimalForm::NotANumber, false, 0, ""},
};

TEST(DecimalForm, RoundsInTwoStages)
{
    for (const FormCase& c : Cases) {
        const DecimalForm form = ToDecimalForm(c.value, c.precision, c.decimals);
        SCOPED_TRACE(::testing::PrintToString(c.value) + " precision " + std::to_string(c.precision) + " decimals "
                     + std::to_string(c.decimals));
        EXPECT_EQ(form.kind, c.kind);
        EXPECT_EQ(form.negative, c.negative);
        EXPECT_EQ(form.exponent, c.exponent);
        EXPECT_EQ(form.Digits(), c.digits);
    }
}

}  // namespace
