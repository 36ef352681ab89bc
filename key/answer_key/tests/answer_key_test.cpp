#include "answer_key.h"

#include "exceptions.h"
#include "failed_presses.h"
#include "refractive_index.h"
#include "text_output.h"
#include "trial_generator.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace lab5;

namespace {

class AnswerKeyTest : public ::testing::Test {
protected:
    AnswerKey Key(std::string_view entry) const { return MakeAnswerKey(entry, format); }
    const NumberFormat format{','};
};

TEST_F(AnswerKeyTest, EveryEntryStartsFromAFreshSequence)
{
    const AnswerKey first = Key("37");
    const AnswerKey again = Key("37");
    EXPECT_FALSE(first.failed);
    EXPECT_EQ(first.cells, again.cells);
    EXPECT_EQ(first.cells[0][4], "     5");
    EXPECT_EQ(first.cells[1][0], "   37,04");
    EXPECT_EQ(first.cells[3][4], "   26,76");
}

TEST_F(AnswerKeyTest, IndicesAreComputedFromThePrintedReadings)
{
    const AnswerKey key = Key("37");
    // 37,04 / (28,41 - 3,72) and 37 / (26,76 - 3,78)
    EXPECT_EQ(key.indices[0], "1,500");
    EXPECT_EQ(key.indices[4], "1,610");
    // Entry 0, trial 5: d 0 with h1 equal to h2 gives no index.
    EXPECT_EQ(Key("0").indices[4], "");
    EXPECT_EQ(RefractiveIndexText("   3", "   1", "   3", format), "1,500");
}

TEST_F(AnswerKeyTest, FailedEntryCarriesTheErrorMessage)
{
    const AnswerKey key = Key("abc");
    EXPECT_TRUE(key.failed);
    EXPECT_EQ(key.error, "'abc' is not a valid floating point value");
    EXPECT_TRUE(Key("1e400").failed);
}

// The student's program after a fresh start: each text pressed in turn.
std::array<std::array<std::string, 5>, TableRows> CellsAfterPresses(const std::vector<std::string>& texts)
{
    std::array<std::array<std::string, 5>, TableRows> cells;
    RandomSequence sequence;
    for (const std::string& text : texts) {
        try {
            GenerateTrials(text, sequence, NumberFormat{','}, [&cells](int column, int row, const std::string& cell) {
                cells[row][column - 1] = cell;
            });
        } catch (const Exception&) {
        }
    }
    return cells;
}

TEST_F(AnswerKeyTest, PressesThatFailedBeforeTheEntryRunFirst)
{
    // An overflow has drawn k1 before it failed: every later draw moves on by one.
    const AnswerKey afterOverflow = MakeAnswerKey("37", format, {"1E4932"});
    EXPECT_EQ(afterOverflow.cells, CellsAfterPresses({"1E4932", "37"}));
    EXPECT_EQ(afterOverflow.cells[1][0], "   37,02");
    EXPECT_NE(afterOverflow.cells, Key("37").cells);
    const std::string digits400(400, '9');
    EXPECT_EQ(MakeAnswerKey("5", format, {digits400, "abc", "1E4932"}).cells,
              CellsAfterPresses({digits400, "abc", "1E4932", "5"}));
    // A text that is no number fails before drawing anything.
    EXPECT_EQ(MakeAnswerKey("37", format, {"abc", ""}).cells, Key("37").cells);
    // After a press that gave a table the entry window is gone.
    EXPECT_THROW(MakeAnswerKey("37", format, {"abc", "5"}), NotAFailedPress);
}

TEST_F(AnswerKeyTest, TextLayoutAlignsTheColumns)
{
    std::ostringstream out;
    WriteText(out, Key("-3"));
    const std::string text = out.str();
    EXPECT_NE(text.find("Номер -3\n"), std::string::npos);
    EXPECT_NE(text.find("ТОЛЩИНА ПЛАСТИНЫ, (мм)      9,04      9,07      9,04      9,01         9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ВЕРХ.МЕТКА, h1 (мм)        -0,28      -0,3     -0,26     -0,24     -0,22\n"),
              std::string::npos)
        << text;
}

}  // namespace
