/*
 * Builds keys from entries with a decimal comma and checks their cells, indices and errors, then
 * the text table laid out from one of them.
 */
#include "answer_key.h"

#include <gtest/gtest.h>

#include <sstream>

#include "refractive_index.h"
#include "text_output.h"

namespace {

class AnswerKeyTest : public ::testing::Test {
protected:
    AnswerKey Key(std::string_view entry) const { return MakeAnswerKey(entry, format); }
    const NumberFormat format{','};
};

TEST_F(AnswerKeyTest, EveryEntryStartsFromAFreshSequence) {
    // Both keys are made in one process: a sequence carried on from the first call would give the
    // second other cells.
    const AnswerKey first = Key("37");
    const AnswerKey again = Key("37");
    EXPECT_FALSE(first.failed);
    EXPECT_EQ(first.cells, again.cells);
    EXPECT_EQ(first.cells[0][4], "     5");
    EXPECT_EQ(first.cells[1][0], "   37,04");
    EXPECT_EQ(first.cells[3][4], "   26,76");
}

TEST_F(AnswerKeyTest, IndicesAreComputedFromThePrintedReadings) {
    const AnswerKey key = Key("37");
    // 37,04 / (28,41 - 3,72) and 37 / (26,76 - 3,78)
    EXPECT_EQ(key.indices[0], "1,500");
    EXPECT_EQ(key.indices[4], "1,610");
    // Entry 0, trial 5: d 0 with h1 equal to h2 gives no index.
    EXPECT_EQ(Key("0").indices[4], "");
    EXPECT_EQ(RefractiveIndexText("   3", "   1", "   3", format), "1,500");
}

TEST_F(AnswerKeyTest, FailedEntryCarriesTheErrorMessage) {
    const AnswerKey key = Key("abc");
    EXPECT_TRUE(key.failed);
    EXPECT_EQ(key.error, "'abc' is not a valid floating point value");
    // Well formed, unlike abc, so it is refused for its size and not for its spelling.
    EXPECT_TRUE(Key("1e400").failed);
}

TEST_F(AnswerKeyTest, TextLayoutAlignsTheColumns) {
    std::ostringstream out;
    WriteText(out, Key("-3"));
    const std::string text = out.str();
    EXPECT_NE(text.find("Номер -3\n"), std::string::npos);
    // The first value ends at column 32 in both rows, 22 + 6 + 4 here and 19 + 8 + 5 below, which
    // holds only if padding counts characters and not the bytes of the Cyrillic labels.
    EXPECT_NE(text.find("ТОЛЩИНА ПЛАСТИНЫ, (мм)      9,04      9,07      9,04      9,01         9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ВЕРХ.МЕТКА, h1 (мм)        -0,28      -0,3     -0,26     -0,24     -0,22\n"),
              std::string::npos)
        << text;
}

}  // namespace
