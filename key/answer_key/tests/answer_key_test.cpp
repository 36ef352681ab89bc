#include "answer_key.h"

#include "after_failed_key.h"
#include "failed_presses.h"
#include "refractive_index.h"
#include "text_output.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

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

// An entry's cells in the committed answer key's tsv: a record per row, the
// entry, the row and the five cells (the indices' record, "n", left out).
std::array<TrialCells, TableRows> ReferenceCells(std::string_view tsv, std::string_view entry)
{
    std::array<TrialCells, TableRows> cells;
    for (std::size_t start = 0; start < tsv.size();) {
        const std::size_t end = std::min(tsv.find('\n', start), tsv.size());
        std::vector<std::string_view> fields;
        for (std::size_t field = start; field <= end;) {
            const std::size_t next = std::min(tsv.find('\t', field), end);
            fields.push_back(tsv.substr(field, next - field));
            field = next + 1;
        }
        if (fields.size() == 2 + TrialCount && fields[0] == entry && fields[1] != "n") {
            const int row = fields[1][0] - '0';
            for (int trial = 0; trial < TrialCount; ++trial)
                cells[row][trial] = fields[2 + trial];
        }
        start = end + 1;
    }
    return cells;
}

TEST_F(AnswerKeyTest, PressesThatFailedBeforeTheEntryRunFirst)
{
    // An overflow has drawn k1 before it failed: every later draw moves on by one.
    for (int number = 0; number <= 99; ++number) {
        const std::string entry = std::string(1, char('0' + number / 10)) + char('0' + number % 10);
        EXPECT_EQ(MakeAnswerKey(entry, format, {"1E4932"}).cells, ReferenceCells(AfterFailedKeyTsv, entry)) << entry;
    }
    EXPECT_NE(MakeAnswerKey("37", format, {"1E4932"}).cells, Key("37").cells);
    const std::string digits400(400, '9');
    EXPECT_EQ(MakeAnswerKey("5", format, {digits400, "abc", "1E4932"}).cells, ReferenceCells(AfterFailedKeyTsv, "5"));
    // A text that is no number fails before drawing anything.
    EXPECT_EQ(MakeAnswerKey("37", format, {"abc", ""}).cells, Key("37").cells);
    // After a press that gave a table the entry window is gone.
    EXPECT_THROW(MakeAnswerKey("37", format, {"abc", "5"}), NotAFailedPress);
}

TEST_F(AnswerKeyTest, TextLayoutAlignsTheColumns)
{
    std::string text;
    WriteText(text, Key("-3"));
    EXPECT_NE(text.find("Номер -3\n"), std::string::npos);
    EXPECT_NE(text.find("ТОЛЩИНА ПЛАСТИНЫ, (мм)      9,04      9,07      9,04      9,01         9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ВЕРХ.МЕТКА, h1 (мм)        -0,28      -0,3     -0,26     -0,24     -0,22\n"),
              std::string::npos)
        << text;
}

}  // namespace
