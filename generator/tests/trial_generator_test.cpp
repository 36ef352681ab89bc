/*
 * Runs GenerateTrials with a recorder in place of the measurement table and checks the texts,
 * their order and the number of random values drawn. Expected rows come from the answer key or are
 * written out in the test. The fixture holds the random sequence, and a second generation in the
 * same test continues where the first stopped. Failing entries are checked for what was written
 * and drawn before the error.
 */
#include "trial_generator.h"

#include "exceptions.h"
#include "param_name.h"
#include "reference_key.h"

#include <array>
#include <cfloat>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace lab5;

namespace {

// The defaulted comparison lets whole vectors of writes be compared at once.
struct Write {
    int column, row;
    std::string text;
    bool operator==(const Write&) const = default;
};

// Records every write in order, as the measurement table would receive them.
struct Recorder {
    std::vector<Write> writes;
    // The returned function holds a pointer to this recorder, so the recorder must stay alive and
    // in place while it is used.
    WriteCell writer()
    {
        return [this](int column, int row, const std::string& text) { writes.push_back({column, row, text}); };
    }
    // Row texts of trials 1 to 5 without the three leading spaces.
    std::array<std::string, 5> Row(int row) const
    {
        // Cells without a write stay empty, and a later write to the same cell replaces an earlier
        // one. substr throws for a text shorter than three characters.
        std::array<std::string, 5> texts;
        for (const Write& w : writes)
            if (w.row == row)
                texts[w.column - 1] = w.text.substr(3);
        return texts;
    }
};

// Row texts of trials 1 to 5 without the three leading spaces, as the
// committed answer key has them for an entry written as it is there
// ("05" for 5); row is "1" (d), "2" (h1) or "3" (h2).
std::array<std::string, 5> KeyRow(const std::string& entry, const std::string& row)
{
    // A line of the key holds the entry, the row number and five texts, separated by tabs. The
    // lines are searched from the top and the first match is used.
    std::istringstream key(ReferenceKeyTsv);
    for (std::string line; std::getline(key, line);) {
        std::istringstream fields(line);
        std::string name, number;
        std::getline(fields, name, '\t');
        std::getline(fields, number, '\t');
        if (name != entry || number != row)
            continue;
        std::array<std::string, 5> texts;
        for (std::string& text : texts) {
            std::getline(fields, text, '\t');
            text = text.substr(3);
        }
        return texts;
    }
    // Marks the test as failed but lets it go on, with five empty texts to compare.
    ADD_FAILURE() << "no row " << row << " for " << entry << " in the answer key";
    return {};
}

struct TableCase {
    const char* entry;     // as typed
    const char* keyEntry;  // as the answer key names it
    friend void PrintTo(const TableCase& c, std::ostream* out) { *out << "entry " << c.entry; }
};

// Each test starts as the program does: a fresh sequence, "," as separator.
class Generation : public ::testing::Test {
protected:
    void Generate(std::string_view text) { GenerateTrials(text, sequence, format, recorder.writer()); }
    RandomSequence sequence;
    NumberFormat format{','};
    Recorder recorder;
};

class FirstGeneration : public Generation, public ::testing::WithParamInterface<TableCase> {};

// The linear branch (above 5), the square branch, its edge at 5, zero, a
// negative entry and a fraction.
const TableCase Tables[] = {
    {"37", "37"},
    {"5", "05"},
    {"6", "06"},
    {"1", "01"},
    {"0", "00"},
    {"-3", "-3"},
    {"7,5", "7,5"},
};

TEST_P(FirstGeneration, WritesTheWholeTableInOrder)
{
    const TableCase& c = GetParam();
    Generate(c.entry);

    ASSERT_EQ(recorder.writes.size(), 20u);
    // A trial's four cells are written before the next trial starts. Write 6, for example, goes to
    // column 2, row 2.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(recorder.writes[i].column, i / 4 + 1);
        EXPECT_EQ(recorder.writes[i].row, i % 4);
    }
    for (int trial = 1; trial <= 5; ++trial)
        EXPECT_EQ(recorder.writes[(trial - 1) * 4].text, "     " + std::to_string(trial));
    for (const Write& w : recorder.writes) {
        if (w.row > 0) {
            EXPECT_EQ(w.text.substr(0, 3), "   ") << w.text;
        }
    }
    EXPECT_EQ(recorder.Row(1), KeyRow(c.keyEntry, "1"));
    EXPECT_EQ(recorder.Row(2), KeyRow(c.keyEntry, "2"));
    EXPECT_EQ(recorder.Row(3), KeyRow(c.keyEntry, "3"));
}

INSTANTIATE_TEST_SUITE_P(Entries, FirstGeneration, ::testing::ValuesIn(Tables));

// Trial 2's h2 lies so near a halfway point that the same steps in double
// precision would write 3,70.
TEST_F(Generation, RoundsH2FromTheExtendedValueNearAHalfwayPoint)
{
    // In trial 2 the offsets give d = 5.05 + 0.07 = 5.12, h1 = 0.505 and the divisor 1.6, so h2 =
    // 3.2 + 0.505 = 3.705, just between 3,70 and 3,71.
    Generate("5,05");
    EXPECT_EQ(recorder.Row(1), (std::array<std::string, 5>{"5,09", "5,12", "5,09", "5,06", "5,05"}));
    EXPECT_EQ(recorder.Row(2), (std::array<std::string, 5>{"0,525", "0,505", "0,545", "0,565", "0,585"}));
    EXPECT_EQ(recorder.Row(3), (std::array<std::string, 5>{"3,92", "3,71", "3,92", "3,94", "3,72"}));
}

// One draw for d, one for h1 and two for h2 make four in each of the five trials.
TEST_F(Generation, DrawsExactlyTwentyValues)
{
    Generate("37");
    RandomSequence expected;
    for (int i = 0; i < 20; ++i)
        expected.NextRandom();
    EXPECT_EQ(sequence, expected);
}

TEST_F(Generation, TextThatIsNoNumberStopsAfterTheFirstTrialNumberAndDrawsNothing)
{
    // "5.5" fails because the separator is a comma. The trial number is written before the text is
    // read and the first draw comes after it, which gives the one write and the unchanged
    // sequence.
    for (const char* entry : {"abc", "", "5.5"}) {
        recorder.writes.clear();
        const RandomSequence before = sequence;
        try {
            Generate(entry);
            FAIL() << "no error for '" << entry << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + std::string(entry) + "' is not a valid floating point value");
        }
        EXPECT_EQ(recorder.writes, (std::vector<Write>{{1, 0, "     1"}}));
        EXPECT_EQ(sequence, before);
    }
}

// The failed attempt drew nothing, so the corrected entry still gets the offsets of a fresh start.
TEST_F(Generation, CorrectedEntryAfterAFailureGivesTheFirstTable)
{
    EXPECT_THROW(Generate("abc"), EConvertError);
    Recorder corrected;
    GenerateTrials("37", sequence, format, corrected.writer());
    EXPECT_EQ(corrected.Row(3), KeyRow("37", "3"));
}

struct OverflowCase {
    const char* name;
    const char* entry;
    int draws;  // values drawn before the overflow
    friend void PrintTo(const OverflowCase& c, std::ostream* out) { *out << "entry " << c.entry; }
};

class Overflow : public Generation, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, RaisesBeforeTheThicknessIsWritten)
{
    const OverflowCase& c = GetParam();
    try {
        Generate(c.entry);
        FAIL() << "no overflow for " << c.entry;
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message, "Floating point overflow");
    }
    // The thickness is computed completely before its cell is written, so only the trial number is
    // there.
    EXPECT_EQ(recorder.writes, (std::vector<Write>{{1, 0, "     1"}}));
    RandomSequence expected;
    for (int i = 0; i < c.draws; ++i)
        expected.NextRandom();
    EXPECT_EQ(sequence, expected);
}

// Above 5 the entry is used directly: 1e309 and 1e4000 fit an Extended, one offset is drawn, and
// the conversion to double overflows. The square of -1e155 is 1e310, which fails at the same
// place. -1e309 already fails when it is stored as a double for squaring, before any draw.
INSTANTIATE_TEST_SUITE_P(Entries, Overflow,
                         ::testing::Values(OverflowCase{"LinearBeyondADouble", "1e309", 1},
                                           OverflowCase{"LinearFarBeyondStillRead", "1e4000", 1},
                                           OverflowCase{"SquareBeyondADouble", "-1e155", 1},
                                           OverflowCase{"EntryItselfBeyondADouble", "-1e309", 0}),
                         ParamName());

TEST_F(Generation, LargestEntriesThatStillFit)
{
    // Both entries give a thickness of 1e308, directly or as the square of -1e154, below the
    // largest double of about 1.8e308. The offsets are far too small to change it.
    Generate("1e308");
    EXPECT_EQ(recorder.writes.size(), 20u);
    EXPECT_EQ(recorder.writes[1].text, "   1E308");
    // Without this, index 1 would still refer to the first run.
    recorder.writes.clear();
    Generate("-1e154");
    EXPECT_EQ(recorder.writes[1].text, "   1E308");
}

// 1e-320 is subnormal as a double and its square counts as 0, so the row shows only the offsets 4,
// 7, 4, 1 and 0 hundredths.
TEST_F(Generation, SubnormalEntrySquaresToZero)
{
    Generate("1e-320");
    EXPECT_EQ(recorder.Row(1), (std::array<std::string, 5>{"0,04", "0,07", "0,04", "0,01", "0"}));
}

TEST_F(Generation, FollowsTheSeparator)
{
    format.decimalSeparator = '.';
    Generate("7.5");
    EXPECT_EQ(recorder.Row(1)[0], "7.54");
    // Trial 5 has d = 7.5, h1 = 0.75 + 0.08 = 0.83 and the divisor 1.61, so h2 = 4.658 + 0.83 =
    // 5.488.
    EXPECT_EQ(recorder.Row(3)[4], "5.49");
}

}  // namespace
