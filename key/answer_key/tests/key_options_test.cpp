/*
 * Pins down how ParseKeyOptions turns a command line into KeyOptions: the defaults, both ways of
 * giving an option its value, and the combinations it must refuse. The arguments are passed as
 * plain strings without a program name, and each case parses its own list, so the tests share no
 * state. What is accepted is checked field by field; what is refused must throw UsageError.
 */
#include "key_options.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

TEST(KeyOptions, DefaultsCoverTheTwoDigitEntries)
{
    const KeyOptions options = ParseKeyOptions({});
    EXPECT_EQ(options.format, KeyFormat::Text);
    EXPECT_FALSE(options.separator);
    // An assertion that stops the test, since the lines below index into the entries.
    ASSERT_EQ(options.entries.size(), 100u);
    EXPECT_EQ(options.entries.front(), "00");
    // The defaults are in ascending order and padded to two digits, so the index equals the
    // entry's value.
    EXPECT_EQ(options.entries[37], "37");
    EXPECT_EQ(options.entries.back(), "99");
}

TEST(KeyOptions, OptionsInBothFormsAndEntriesAfterTheEnd)
{
    // After "--" even "--format" is an entry; before it, the same word would be an option lacking
    // its value.
    const KeyOptions options = ParseKeyOptions({"--format", "tsv", "--separator=.", "1", "--", "-3", "--format"});
    EXPECT_EQ(options.format, KeyFormat::Tsv);
    EXPECT_EQ(options.separator, '.');
    EXPECT_EQ(options.entries, (std::vector<std::string>{"1", "-3", "--format"}));
    // A negative number is taken as an entry without "--" too, so a leading dash alone does not
    // make an option.
    EXPECT_EQ(ParseKeyOptions({"--format=csv", "-3"}).entries, std::vector<std::string>{"-3"});
}

TEST(KeyOptions, SeparatorsThatCanStandInANumber)
{
    for (const char* separator : {".", ",", "/", "'", "_", "~", "!"})
        EXPECT_EQ(ParseKeyOptions({"--separator", separator}).separator, separator[0]) << separator;
}

TEST(KeyOptions, FailedPressesComeInTheirOrder)
{
    // The option may be repeated, in either form, and adds to the list each time. The order has to
    // survive because the presses are run one after another before the entry.
    const KeyOptions options = ParseKeyOptions({"--after-failed", "1E4932", "--after-failed=abc", "37"});
    EXPECT_EQ(options.failedBefore, (std::vector<std::string>{"1E4932", "abc"}));
    EXPECT_EQ(options.entries, std::vector<std::string>{"37"});
}

TEST(KeyOptions, PdfGoesToTheNamedFile)
{
    // The second list names the output before the format, so whether the two fit together cannot
    // be decided while reading the first of them.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--format", "pdf", "--output", "key.pdf", "37"}, {"--output=key.pdf", "--format=pdf", "37"}}) {
        const KeyOptions options = ParseKeyOptions(arguments);
        EXPECT_EQ(options.format, KeyFormat::Pdf);
        EXPECT_EQ(options.output, "key.pdf");
        EXPECT_EQ(options.entries, std::vector<std::string>{"37"});
    }
    // Help lifts the demand for an output file: without it, a pdf format with no output is
    // refused, as the bad command lines below show.
    EXPECT_TRUE(ParseKeyOptions({"--format=pdf", "--help"}).help);
}

TEST(KeyOptions, RosterReplacesTheEntries)
{
    const KeyOptions plain = ParseKeyOptions({"--roster", "group.csv"});
    EXPECT_EQ(plain.roster, "group.csv");
    // The hundred default entries must not be filled in when a roster is given. The columns stay
    // unset, which keeps "not given" distinct from a choice equal to the default.
    EXPECT_TRUE(plain.entries.empty());
    EXPECT_FALSE(plain.columns);
    // A lone "-" is a valid value for the roster, and "4,12" shows that a column may have more
    // than one digit.
    const KeyOptions wide = ParseKeyOptions({"--roster=-", "--columns", "4,12", "--format=pdf", "--output=k.pdf"});
    EXPECT_EQ(wide.roster, "-");
    ASSERT_TRUE(wide.columns);
    EXPECT_EQ(wide.columns->name, 4u);
    EXPECT_EQ(wide.columns->number, 12u);
    EXPECT_EQ(ParseKeyOptions({"--roster", "g", "--columns=2,1"}).columns->name, 2u);
}

TEST(KeyOptions, BadCommandLines)
{
    // Besides unknown options and missing or empty values, the list holds separators that could be
    // confused with part of a number, blanks, control characters and bytes above ASCII. It also
    // holds options that are valid alone but not together: an output without pdf, entries beside a
    // roster, columns without a roster. Columns count from 1 and must differ, so "0,2" and "1,1"
    // are refused.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--format", "pdfx"},
                                               {"--format"},
                                               {"--separator", ",,"},
                                               {"--separator="},
                                               {"--separator", "E"},
                                               {"--separator=5"},
                                               {"--separator", "-"},
                                               {"--separator", " "},
                                               {"--separator", "\n"},
                                               {"--separator", "\t"},
                                               {"--separator", "\x7F"},
                                               {"--separator", "\xFF"},
                                               {"--separator", "\xC3"},
                                               {"--colour"},
                                               {"--after-failed"},
                                               {"--format", "pdf", "37"},
                                               {"--format=pdf", "--output"},
                                               {"--format=pdf", "--output="},
                                               {"--output", "key.pdf", "37"},
                                               {"--format=csv", "--output=key.pdf"},
                                               {"--roster"},
                                               {"--roster="},
                                               {"--roster", "g.csv", "37"},
                                               {"--roster", "g.csv", "--", "37"},
                                               {"--columns", "1,2"},
                                               {"--roster", "g.csv", "--columns", "1"},
                                               {"--roster", "g.csv", "--columns", "1,1"},
                                               {"--roster", "g.csv", "--columns", "0,2"},
                                               {"--roster", "g.csv", "--columns", "1,2,3"},
                                               {"--roster", "g.csv", "--columns", "1,-2"},
                                               {"--roster", "g.csv", "--columns", " 1,2"},
                                               {"--roster", "g.csv", "--columns", "1,"},
                                               {"--roster", "g.csv", "--columns", "1,99999"}}) {
        // The printed arguments tell which list of the loop failed.
        EXPECT_THROW(ParseKeyOptions(arguments), UsageError) << ::testing::PrintToString(arguments);
    }
}

}  // namespace
