#include "delimited_records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lab5;

namespace {

using Fields = std::vector<std::string>;

TEST(DelimitedRecords, DelimiterOfTheFirstRow)
{
    struct Case {
        const char* text;
        char delimiter;
    };
    for (const Case& c : std::vector<Case>{
             {"name\tnumber\n", '\t'},
             {"name;number\n", ';'},
             {"name,number\n", ','},
             {"\r\n\nname;number\n", ';'},         // empty rows before it
             {"Иванов, Иван;1205\n", ';'},         // a comma in a name of a semicolon sheet
             {"Иванов; Иван\t1205\n", '\t'},       // a semicolon in a name of a tab sheet
             {"\"Иванов; Иван\",1205\n", ','},     // quoted delimiters do not count
             {"\"a \"\"b;c\"\" d\",1205\n", ','},  // nor after a doubled quote
             {"\"Иванов;\nИван\",1205\n", ','},    // nor in a quoted line break
             {"Иванов\nx;y\n", ','},               // only the first row counts
             // A stray quote at its start, which would run over the other
             // rows, hides no delimiter.
             {"\"Иванов;2023-0401\nПетров;2023-0402\n", ';'},
             {"\"Иванов\t2023-0401\r\nПетров\t2023-0402\r\n", '\t'},
             {"\"Иванов,2023-0401\nПетров,2023-0402\n", ','},
             {"\"Иванов;\nИван\";1205\n", ';'},  // a name over two lines, closed
             {"", ','},
         }) {
        EXPECT_EQ(DetectDelimiter(c.text), c.delimiter) << c.text;
    }
}

TEST(DelimitedRecords, Rfc4180Fields)
{
    const auto records = ReadDelimitedRecords("a;\"b;c\";\"say \"\"hi\"\"\";\r\n"
                                              "\"two\r\nlines\";x\n"
                                              "\n"
                                              "\"\";after\"quote\"\r"
                                              "last",
                                              ';');
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b;c", "say \"hi\"", ""}));
    EXPECT_EQ(records[1].fields, (Fields{"two\r\nlines", "x"}));
    EXPECT_EQ(records[2].fields, Fields{""});
    EXPECT_EQ(records[3].fields, (Fields{"", "after\"quote\""}));
    EXPECT_EQ(records[4].fields, Fields{"last"});
    // Lines as an editor counts them: CRLF, LF and CR each end one, inside
    // quotes too.
    const std::vector<std::size_t> lines{
        records[0].line, records[1].line, records[2].line, records[3].line, records[4].line};
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4, 5, 6}));
    for (const DelimitedRecord& record : records)
        EXPECT_FALSE(record.unclosedQuote);
}

TEST(DelimitedRecords, TextAfterAClosingQuoteStaysAndAnUnclosedQuoteIsTold)
{
    const auto after = ReadDelimitedRecords("\"Иванов\" Иван,12\n", ',');
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].fields, (Fields{"Иванов Иван", "12"}));

    const auto unclosed = ReadDelimitedRecords("a,1\n\"b,2\nc\n", ',');
    ASSERT_EQ(unclosed.size(), 2u);
    EXPECT_FALSE(unclosed[0].unclosedQuote);
    EXPECT_TRUE(unclosed[1].unclosedQuote);
    EXPECT_EQ(unclosed[1].line, 2u);
    EXPECT_EQ(unclosed[1].fields, Fields{"b,2\nc\n"});
    EXPECT_EQ(unclosed[1].strayQuoteEnd, 0u);
}

// A quote whose field would hold a later line's delimiter with a digit after
// it is a character: the lines are read as they stand, and the record says
// where the quote would have run to.
TEST(DelimitedRecords, StrayQuoteOverAnotherRow)
{
    struct Case {
        const char* text;
        std::vector<Fields> records;
        std::vector<std::size_t> strayQuoteEnds;
    };
    for (const Case& c : std::vector<Case>{
             {"a;1\n\"b;2\nc;3\nd \"e\";4\n", {{"a", "1"}, {"\"b", "2"}, {"c", "3"}, {"d \"e\"", "4"}}, {0, 4, 0, 0}},
             {"\"b;2\r\nc;3\r\n", {{"\"b", "2"}, {"c", "3"}}, {2, 0}},  // unclosed: to the last line
             {"x;\"b\nc;3\"\n", {{"x", "\"b"}, {"c", "3\""}}, {2, 0}},
             // Legal: line breaks in a name, a later line's delimiter with no
             // digit after it, a digit before the delimiter.
             {"\"b\nc\";3\n", {{"b\nc", "3"}}, {0}},
             {"\"b\nc; d\";3\n", {{"b\nc; d", "3"}}, {0}},
             {"\"b\n3 c;\";3\n", {{"b\n3 c;", "3"}}, {0}},
         }) {
        const auto records = ReadDelimitedRecords(c.text, ';');
        std::vector<Fields> fields;
        std::vector<std::size_t> ends;
        for (const DelimitedRecord& record : records) {
            fields.push_back(record.fields);
            ends.push_back(record.strayQuoteEnd);
            EXPECT_FALSE(record.unclosedQuote) << c.text;
        }
        EXPECT_EQ(fields, c.records) << c.text;
        EXPECT_EQ(ends, c.strayQuoteEnds) << c.text;
    }
}

}  // namespace
