#include "number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exceptions.h"
#include "separator_fixture.h"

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
    {"1e-2", 1e-2L},
    {"-1,5e-3", -1.5e-3L},
    {"0,1", 0.1L},
    {"1e", 1},
    {"1e-", 1},
    {"1,000", 1},
    {"007", 7},
    // Nineteen digits and the extended precision: 2^53 + 1 is no double.
    {"9007199254740993", 9007199254740993.0L},
    {"1234567890123456789", 1234567890123456789.0L},
    {"12345678,90123456789e-3", 12345.67890123456789L},
    // The range is that of the extended real; powers from 10^28 on are
    // rounded once per table factor, so 10^600 lands one unit below the
    // nearest value.
    {"1e600", 0x8EB39714297EFB27p1930L},
    {"1e4932", 0xD72CB2A95C7EF6CDp16320L},
    // Underflow is silent.
    {"1e-4950", 0x3p-16445L},
    {"1e-4999", 0},
    {"0e4999", 0},
    {"," + std::string(6000, '0') + "1", 0},
};

TEST_P(NumberReading, ReadsNumbers) {
    for (const Reading& r : Accepted) {
        const std::string text = WithSeparator(r.text);
        EXPECT_EQ(StrToFloat(text), r.value) << text.substr(0, 30);
    }
}

TEST_P(NumberReading, MinusOnZeroGivesNegativeZero) {
    for (const char* text : {"-0", "-,", "-0e-5"}) {
        const Extended value = StrToFloat(WithSeparator(text));
        EXPECT_EQ(value, 0) << text;
        EXPECT_TRUE(std::signbit(value)) << text;
    }
}

const std::string Rejected[] = {
    // the other separator; the message keeps the spaces
    "5.5", " 5.5 ", "1.000",
    // nothing numeric
    "", "   ", "+", "-", "- 5", "e5", "INF", "NAN",
    // a character left over
    "1 000", "1 e2", "5,5,5", "0x10", "1e+-2", "1e5000",
    // a tab is not skipped
    "\t7",
    // overflow of the scaling or of the digits
    "1e4933", "1,2e4932", "-1e4933", std::string(4940, '9'),
    // digits that overflow, even where the power would scale them to zero
    "," + std::string(5200, '9'),
};

TEST_P(NumberReading, RejectsWithTheTextInTheMessage) {
    for (const std::string& r : Rejected) {
        const std::string text = WithSeparator(r);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted: " << text.substr(0, 30);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST_P(NumberReading, TryReadNumberUsesItsOwnSeparator) {
    const char other = GetParam() == ',' ? '.' : ',';
    Extended value = 42;
    EXPECT_FALSE(TryReadNumber(std::string("5") + GetParam() + "5", other, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(TryReadNumber(std::string("5") + other + "5", other, value));
    EXPECT_EQ(value, 5.5);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberReading, ::testing::Values(',', '.'));

}  // namespace
