#include "delimited_output.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

TEST(DelimitedOutput, TsvEscapesTheFieldsItSplitsOn)
{
    std::string out;
    WriteTsv(out, {{"a\\b", "c\td", "e\rf\ng", "   1,5"}});
    EXPECT_EQ(out, "a\\\\b\tc\\td\te\\rf\\ng\t   1,5\n");
}

TEST(DelimitedOutput, CsvQuotesOnlyWhereNeeded)
{
    std::string out;
    WriteCsv(out, {{"37", "   37,04", "say \"x\"", "plain", "two\nlines"}});
    EXPECT_EQ(out, "37,\"   37,04\",\"say \"\"x\"\"\",plain,\"two\nlines\"\r\n");
}

// Fields a spreadsheet would run get a quote mark before them and stay text;
// numbers stay numbers: a field that starts with "-" only where the key
// reads it as a number, with "." or "," between its digits.
TEST(DelimitedOutput, CsvFieldsNeverStartAFormula)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1", "\"'+1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"-", "\"'-\""},
        {"-1+cmd|' /C calc'!A0", "\"'-1+cmd|' /C calc'!A0\""},
        {"-1+1", "\"'-1+1\""},
        {"-3E", "-3E"},  // the key reads it as -3, as the program does
        {"-3x5", "\"'-3x5\""},
        {"-1*5", "\"'-1*5\""},
        {"-1&5", "\"'-1&5\""},
        {"-1^5", "\"'-1^5\""},
        {"-1%5", "\"'-1%5\""},
        {"-1/5", "\"'-1/5\""},
        {"-1E99999", "\"'-1E99999\""},
        {"-3", "-3"},
        {"-3.5", "-3.5"},
        {"-3,5", "\"-3,5\""},
        {"-.5E+12", "-.5E+12"},
        {"-1e-3", "-1e-3"},
        {"a=b", "a=b"},
    };
    for (const auto& [field, written] : cases) {
        std::string out;
        WriteCsv(out, {{field}});
        EXPECT_EQ(out, written + "\r\n") << field;
    }
}

TEST(DelimitedOutput, RecordsOfATableAndOfAFailure)
{
    const NumberFormat format{','};
    const auto table = KeyRecords(MakeAnswerKey("37", format));
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (Record{"37", "0", "     1", "     2", "     3", "     4", "     5"}));
    EXPECT_EQ(table[3][2], "   28,41");
    EXPECT_EQ(table[4][1], "n");
    EXPECT_EQ(KeyRecords(MakeAnswerKey("x\ty", format)),
              (std::vector<Record>{{"x\ty", "error", "'x\ty' is not a valid floating point value"}}));
}

// A roster's name goes first on every line, escaped as any field is.
TEST(DelimitedOutput, StudentRecordsHaveTheNameFirst)
{
    const NumberFormat format{','};
    const auto table = StudentKeyRecords("Иванов\tИван", MakeAnswerKey("37", format));
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (Record{"Иванов\tИван", "37", "0", "     1", "     2", "     3", "     4", "     5"}));
    EXPECT_EQ(table[4][2], "n");
    std::string tsv;
    WriteTsv(tsv, {table[0]});
    EXPECT_EQ(tsv, "Иванов\\tИван\t37\t0\t     1\t     2\t     3\t     4\t     5\n");
    std::string csv;
    WriteCsv(csv, StudentKeyRecords("=cmd", MakeAnswerKey("x", format)));
    EXPECT_EQ(csv, "\"'=cmd\",x,error,'x' is not a valid floating point value\r\n");
}

}  // namespace
