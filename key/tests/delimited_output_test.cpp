/*
 * Checks each writer's escaping on records made by hand, then the records KeyRecords makes of a
 * good key and of a failed one.
 */
#include "delimited_output.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(DelimitedOutput, TsvEscapesTheFieldsItSplitsOn)
{
    std::ostringstream out;
    WriteTsv(out, {{"a\\b", "c\td", "e\rf\ng", "   1,5"}});
    EXPECT_EQ(out.str(), "a\\\\b\tc\\td\te\\rf\\ng\t   1,5\n");
}

TEST(DelimitedOutput, CsvQuotesOnlyWhereNeeded)
{
    std::ostringstream out;
    // Leading spaces, a quote and a line feed each call for quoting; the line feed stays as it is
    // inside, while the record ends in CR LF.
    WriteCsv(out, {{"37", "   37,04", "say \"x\"", "plain", "two\nlines"}});
    EXPECT_EQ(out.str(), "37,\"   37,04\",\"say \"\"x\"\"\",plain,\"two\nlines\"\r\n");
}

TEST(DelimitedOutput, RecordsOfATableAndOfAFailure)
{
    const NumberFormat format{','};
    const auto table = KeyRecords(MakeAnswerKey("37", format));
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (Record{"37", "0", "     1", "     2", "     3", "     4", "     5"}));
    // Fields 0 and 1 are the entry and the row label, so field 2 is trial 1.
    EXPECT_EQ(table[3][2], "   28,41");
    EXPECT_EQ(table[4][1], "n");
    // The tab stays raw in the record: escaping is left to the writer.
    EXPECT_EQ(KeyRecords(MakeAnswerKey("x\ty", format)),
              (std::vector<Record>{{"x\ty", "error", "'x\ty' is not a valid floating point value"}}));
}

}  // namespace
