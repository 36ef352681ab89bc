/*
 * Checks which results of extended arithmetic raise an error and which pass through. A table pairs
 * operations with the expected message, or nullptr where silence is wanted, and one test runs them
 * all; a second test compares returned values. The boundary cases sit on both sides of the point
 * where a double overflows.
 */
#include "checked_float.h"

#include "extended_printing.h"

#include <cfloat>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

// The highest finite exponent field with every significand bit set, so doubling it must overflow.
constexpr Extended Largest = Extended::FromBits(0x7FFE, ~std::uint64_t{0});
// Dividing this by 3 leaves a subnormal, and squaring it falls below even those.
constexpr Extended SmallestNormal = Extended::FromBits(1, Extended::LeadingBit);

// Half a unit of the last place above the largest double: a tie, which
// rounds to the even neighbour, and that is infinity.
const Extended DoubleOverflowTie = Extended(DBL_MAX) + Extended::Scaled(1, 1023 - 53);

struct ErrorCase {
    const char* what;
    std::function<void()> operation;
    const char* message;  // nullptr: no error
};

const ErrorCase Cases[] = {
    {"overflow", [] { Checked(Largest * 2); }, "Floating point overflow"},
    {"overflow of a sum", [] { Checked(Largest + Largest); }, "Floating point overflow"},
    {"invalid", [] { Checked(Extended::Indefinite()); }, "Invalid floating point operation"},
    {"division by zero", [] { CheckedDivide(1, 0); }, "Floating point division by zero"},
    {"division by minus zero", [] { CheckedDivide(-5, -0.0); }, "Floating point division by zero"},
    {"zero by zero", [] { CheckedDivide(0, 0); }, "Invalid floating point operation"},
    {"division overflow", [] { CheckedDivide(Largest, 0.5); }, "Floating point overflow"},
    {"a double too large", [] { ToDouble(Extended(DBL_MAX) * 2); }, "Floating point overflow"},
    {"a tie above the largest double", [] { ToDouble(DoubleOverflowTie); }, "Floating point overflow"},
    // Underflow is silent.
    {"underflow to a subnormal", [] { Checked(SmallestNormal / 3); }, nullptr},
    {"underflow to zero", [] { Checked(SmallestNormal * SmallestNormal); }, nullptr},
    {"a double underflowing to zero", [] { ToDouble(Extended(DBL_TRUE_MIN) / 2); }, nullptr},
    {"just below the tie", [] { ToDouble(DoubleOverflowTie - Extended::Scaled(1, 1023 - 63)); }, nullptr},
};

TEST(CheckedFloat, RaisesTheProgramsErrorsAndNothingElse)
{
    for (const ErrorCase& c : Cases) {
        // An exception of another type is not caught here and fails the test.
        try {
            c.operation();
            EXPECT_EQ(c.message, nullptr) << c.what << ": no error";
        } catch (const EMathError& e) {
            // Fatal, unlike the other checks, so that a null message never reaches the comparison
            // below.
            ASSERT_NE(c.message, nullptr) << c.what << ": " << e.Message;
            EXPECT_EQ(e.Message, c.message) << c.what;
        }
    }
}

TEST(CheckedFloat, PassesResultsOn)
{
    EXPECT_EQ(CheckedDivide(1, 4), 0.25);
    EXPECT_EQ(Checked(Extended(2) + 3), 5);
    // Rounded twice, to 64 bits and then to 53; 1/3 lies near no tie, so both ways give the same
    // double.
    EXPECT_EQ(ToDouble(Extended(1) / 3), 1.0 / 3);
    // 2^(1023 - 63) is the last significand bit at this size, so this is the nearest extended
    // value below the tie.
    EXPECT_EQ(ToDouble(DoubleOverflowTie - Extended::Scaled(1, 1023 - 63)), DBL_MAX);
    EXPECT_EQ(ToDouble(Extended(DBL_TRUE_MIN) * 0.75), DBL_TRUE_MIN);  // a subnormal double, rounded up
}

}  // namespace
