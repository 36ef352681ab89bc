#include "number_reading.h"

#include "exceptions.h"
#include "extended_printing.h"
#include "separator_fixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

class NumberReading : public EachSeparator {};

struct Reading {
    std::string text;
    Extended value;
};

const Reading Accepted[] = {
    {"25", 25},
    {" 7 ", 7},
    {"+5", 5},
    {"5,", 5},
    {"5,5", 5.5},
    {",5", 0.5},
    {",", 0},
    {"1e2", 100},
    {"1E+2", 100},
    {"1e-2", Bits(0xA3D70A3D70A3D70A, -70)},
    {"-1,5e-3", -Bits(0xC49BA5E353F7CED9, -73)},
    {"0,1", Bits(0xCCCCCCCCCCCCCCCD, -67)},
    {"1e", 1},
    {"1e-", 1},
    {"1,000", 1},
    {"007", 7},
    // Nineteen digits and the extended precision: 2^53 + 1 is no double.
    {"9007199254740993", Extended(9007199254740993)},
    {"1234567890123456789", Extended(1234567890123456789)},
    {"12345678,90123456789e-3", Bits(0xC0E6B731E29EBB82, -50)},
    // The range is that of the extended real; powers from 10^28 on are
    // rounded once per table factor, so 10^600 lands one unit below the
    // nearest value.
    {"1e600", Bits(0x8EB39714297EFB27, 1930)},
    {"1e4932", Bits(0xD72CB2A95C7EF6CD, 16320)},
    // Underflow is silent.
    {"1e-4950", Bits(0x3, -16445)},
    {"1e-4999", 0},
    {"0e4999", 0},
    {"," + std::string(6000, '0') + "1", 0},
};

TEST_P(NumberReading, ReadsNumbers)
{
    for (const Reading& r : Accepted) {
        const std::string text = WithSeparator(r.text);
        EXPECT_EQ(StrToFloat(text, format), r.value) << text.substr(0, 30);
    }
}

TEST_P(NumberReading, MinusOnZeroGivesNegativeZero)
{
    for (const char* text : {"-0", "-,", "-0e-5"}) {
        const Extended value = StrToFloat(WithSeparator(text), format);
        EXPECT_EQ(value, 0) << text;
        EXPECT_TRUE(value.SignBit()) << text;
    }
}

const std::string Rejected[] = {
    // the other separator; the message keeps the spaces
    "5.5",
    " 5.5 ",
    "1.000",
    // nothing numeric
    "",
    "   ",
    "+",
    "-",
    "- 5",
    "e5",
    "INF",
    "NAN",
    // a character left over
    "1 000",
    "1 e2",
    "5,5,5",
    "0x10",
    "1e+-2",
    "1e5000",
    // a tab is not skipped
    "\t7",
    // overflow of the scaling or of the digits
    "1e4933",
    "1,2e4932",
    "-1e4933",
    std::string(4940, '9'),
    // digits that overflow, even where the power would scale them to zero
    "," + std::string(5200, '9'),
};

TEST_P(NumberReading, RejectsWithTheTextInTheMessage)
{
    for (const std::string& r : Rejected) {
        const std::string text = WithSeparator(r);
        try {
            StrToFloat(text, format);
            ADD_FAILURE() << "accepted: " << text.substr(0, 30);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST_P(NumberReading, TryReadNumberLeavesTheValueAloneOnFailure)
{
    Extended value = 42;
    EXPECT_FALSE(TryReadNumber(WithSeparator("5.5"), format, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(TryReadNumber(WithSeparator("5,5"), format, value));
    EXPECT_EQ(value, 5.5);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberReading, ::testing::Values(',', '.'));

}  // namespace
