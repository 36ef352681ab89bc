/*
 * Drives GenerateTrials through a callback that records the written cells, then compares their
 * texts and order, and the state the random sequence is left in. The fixture holds the sequence,
 * the number format and the recorder, and Generate passes all three to the generator. Within one
 * test the sequence runs on from call to call and the recorded writes pile up, so a test that
 * generates twice clears the recorder or uses another one. Expected draw counts are checked by
 * advancing a second sequence and comparing the two.
 */
#include "trial_generator.h"

#include "exceptions.h"
#include "param_name.h"

#include <array>
#include <cfloat>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lab5;

namespace {

// The texts of one row in trials 1 to 5.
using RowTexts = std::array<std::string, 5>;

struct Write {
    int column, row;
    std::string text;
    bool operator==(const Write&) const = default;
};

// Records every write in order, as the measurement table would receive them.
struct Recorder {
    std::vector<Write> writes;
    WriteCell writer()
    {
        // The callback holds a pointer to this recorder, which must therefore stay alive and in
        // place while the generator uses it.
        return [this](int column, int row, const std::string& text) { writes.push_back({column, row, text}); };
    }
    // Row texts of trials 1 to 5 without the three leading spaces.
    RowTexts Row(int row) const
    {
        RowTexts texts;
        // Columns count from 1 and the array from 0, so trial 1 lands in texts[0]. The three
        // characters are cut off unchecked; WritesTheWholeTableInOrder checks that they are
        // spaces.
        for (const Write& w : writes)
            if (w.row == row)
                texts[w.column - 1] = w.text.substr(3);
        return texts;
    }
};

// A first generation's table, rows 1 to 3 without their three leading
// spaces, written with "," as separator: the worked tables of the program's
// design, independent of the generator and of lab5-key.
struct TableCase {
    const char* entry;
    RowTexts d, h1, h2;
};

// The same text with another separator in place of every ",".
std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == ',')
            c = separator;
    return text;
}

RowTexts WithSeparator(RowTexts row, char separator)
{
    // Each element is a std::string, so this calls the overload above and not itself.
    for (std::string& text : row)
        text = WithSeparator(text, separator);
    return row;
}

struct SeparatorCase {
    TableCase table;
    char separator;
    // googletest finds this by argument-dependent lookup and names a failing case with it instead
    // of dumping its bytes.
    friend void PrintTo(const SeparatorCase& c, std::ostream* out)
    {
        *out << "entry " << c.table.entry << " with '" << c.separator << "'";
    }
};

// Each test starts as the program does: a fresh sequence, "," as separator.
class Generation : public ::testing::Test {
protected:
    void Generate(std::string_view text) { GenerateTrials(text, sequence, format, recorder.writer()); }
    RandomSequence sequence;
    NumberFormat format{','};
    Recorder recorder;
};

class FirstGeneration : public Generation, public ::testing::WithParamInterface<SeparatorCase> {};

// The linear branch (above 5), the square branch, its edge at 5, the entry
// box's first text, zero, a negative entry and a fraction.
const TableCase Tables[] = {
    {"37",
     {"37,04", "37,07", "37,04", "37,01", "37"},
     {"3,72", "3,7", "3,74", "3,76", "3,78"},
     {"28,41", "26,87", "28,27", "28,43", "26,76"}},
    {"5",
     {"25,04", "25,07", "25,04", "25,01", "25"},
     {"0,52", "0,5", "0,54", "0,56", "0,58"},
     {"17,21", "16,17", "17,12", "17,23", "16,11"}},
    {"6",
     {"6,04", "6,07", "6,04", "6,01", "6"},
     {"0,62", "0,6", "0,64", "0,66", "0,68"},
     {"4,65", "4,39", "4,64", "4,67", "4,41"}},
    {"1",
     {"1,04", "1,07", "1,04", "1,01", "1"},
     {"0,12", "0,1", "0,14", "0,16", "0,18"},
     {"0,81", "0,77", "0,83", "0,83", "0,80"}},
    {"0",
     {"0,04", "0,07", "0,04", "0,01", "0"},
     {"0,02", "0", "0,04", "0,06", "0,08"},
     {"0,05", "0,04", "0,07", "0,07", "0,08"}},
    {"-3",
     {"9,04", "9,07", "9,04", "9,01", "9"},
     {"-0,28", "-0,3", "-0,26", "-0,24", "-0,22"},
     {"5,75", "5,37", "5,73", "5,77", "5,37"}},
    {"7,5",
     {"7,54", "7,57", "7,54", "7,51", "7,5"},
     {"0,77", "0,75", "0,79", "0,81", "0,83"},
     {"5,80", "5,48", "5,78", "5,82", "5,49"}},
};

std::vector<SeparatorCase> WithBothSeparators()
{
    // Seven tables with two separators give 14 cases, the comma ones first.
    std::vector<SeparatorCase> cases;
    for (char separator : {',', '.'})
        for (const TableCase& table : Tables)
            cases.push_back({table, separator});
    return cases;
}

TEST_P(FirstGeneration, WritesTheWholeTableInOrder)
{
    const auto& [table, separator] = GetParam();
    // The format must change before Generate, since it governs both reading the entry and writing
    // the cells. The entry is rewritten to match: "7,5" is typed as "7.5" in the point case.
    format.decimalSeparator = separator;
    Generate(WithSeparator(table.entry, separator));

    // An assertion that ends the test, because the loops below index up to write 19.
    ASSERT_EQ(recorder.writes.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // Four writes make a trial, so write 6 must be trial 2's h1: column 6 / 4 + 1 = 2, row 6 %
        // 4 = 2.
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
    EXPECT_EQ(recorder.Row(1), WithSeparator(table.d, separator));
    EXPECT_EQ(recorder.Row(2), WithSeparator(table.h1, separator));
    EXPECT_EQ(recorder.Row(3), WithSeparator(table.h2, separator));
}

INSTANTIATE_TEST_SUITE_P(Entries, FirstGeneration, ::testing::ValuesIn(WithBothSeparators()));

// Trial 2's h2 lies so near a halfway point that the same steps in double
// precision would write 3,70.
TEST_F(Generation, RoundsH2FromTheExtendedValueNearAHalfwayPoint)
{
    // Trial 2 draws offsets 7 and 0, then 1 and 0 for the index: d = 5.05 + 0.07 = 5.12, h1 =
    // 0.505, n = 1.5 + 0.1 = 1.6, and h2 = 5.12 / 1.6 + 0.505 = 3.705, which must round up to
    // 3,71.
    Generate("5,05");
    EXPECT_EQ(recorder.Row(1), (RowTexts{"5,09", "5,12", "5,09", "5,06", "5,05"}));
    EXPECT_EQ(recorder.Row(2), (RowTexts{"0,525", "0,505", "0,545", "0,565", "0,585"}));
    EXPECT_EQ(recorder.Row(3), (RowTexts{"3,92", "3,71", "3,92", "3,94", "3,72"}));
}

TEST_F(Generation, DrawsExactlyTwentyValues)
{
    // Each trial draws four times, once for d, once for h1 and twice for h2, so five trials take
    // 20. One draw more or less would shift every later table.
    Generate("37");
    RandomSequence expected;
    for (int i = 0; i < 20; ++i)
        expected.NextRandom();
    EXPECT_EQ(sequence, expected);
}

TEST_F(Generation, TextThatIsNoNumberStopsAfterTheFirstTrialNumberAndDrawsNothing)
{
    // "5.5" fails because the fixture's separator is a comma.
    for (const char* entry : {"abc", "", "5.5"}) {
        recorder.writes.clear();
        const RandomSequence before = sequence;
        try {
            Generate(entry);
            FAIL() << "no error for '" << entry << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + std::string(entry) + "' is not a valid floating point value");
        }
        // The trial number is written before the text is read, so it is the one cell that a failed
        // reading leaves behind.
        EXPECT_EQ(recorder.writes, (std::vector<Write>{{1, 0, "     1"}}));
        EXPECT_EQ(sequence, before);
    }
}

TEST_F(Generation, CorrectedEntryAfterAFailureGivesTheFirstTable)
{
    EXPECT_THROW(Generate("abc"), EConvertError);
    Recorder corrected;
    // The same sequence goes on after the failure, so the first table can only come out if the
    // failed press drew nothing. Row 3 is enough to compare, since h2 depends on d, h1 and all the
    // draws.
    GenerateTrials("37", sequence, format, corrected.writer());
    EXPECT_EQ(corrected.Row(3), Tables[0].h2);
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
    // The thickness is computed in full before its cell is written, so an overflow in it leaves
    // just the trial number.
    EXPECT_EQ(recorder.writes, (std::vector<Write>{{1, 0, "     1"}}));
    RandomSequence expected;
    for (int i = 0; i < c.draws; ++i)
        expected.NextRandom();
    EXPECT_EQ(sequence, expected);
}

// The draw comes after the base value is formed and before the sum is narrowed to a double. 1e309
// and the square of -1e155, which is 1e310, fail at that narrowing, with one value drawn. -1e309
// already fails when it is stored as a double for squaring, before the draw.
INSTANTIATE_TEST_SUITE_P(Entries, Overflow,
                         ::testing::Values(OverflowCase{"LinearBeyondADouble", "1e309", 1},
                                           OverflowCase{"LinearFarBeyondStillRead", "1e4000", 1},
                                           OverflowCase{"SquareBeyondADouble", "-1e155", 1},
                                           OverflowCase{"EntryItselfBeyondADouble", "-1e309", 0}),
                         ParamName());

TEST_F(Generation, LargestEntriesThatStillFit)
{
    Generate("1e308");
    EXPECT_EQ(recorder.writes.size(), 20u);
    // Write 1 is trial 1's d. The entry takes the linear branch, and an offset of a few hundredths
    // is far too small to show beside 1E308.
    EXPECT_EQ(recorder.writes[1].text, "   1E308");
    recorder.writes.clear();
    // The square of -1e154 is 1e308, still below the largest double of about 1.8e308.
    Generate("-1e154");
    EXPECT_EQ(recorder.writes[1].text, "   1E308");
}

TEST_F(Generation, SubnormalEntrySquaresToZero)
{
    // 1e-320 is below the smallest normal double, so its square is taken as 0 and d consists of
    // the offsets alone, the same row as for entry 0.
    Generate("1e-320");
    EXPECT_EQ(recorder.Row(1), (RowTexts{"0,04", "0,07", "0,04", "0,01", "0"}));
}

}  // namespace
