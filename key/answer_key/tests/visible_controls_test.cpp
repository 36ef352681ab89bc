/*
 * Feeds WithVisibleControls a table of named texts and compares each result exactly. The tests
 * after it pass entries and a roster name holding control characters through MakeAnswerKey and the
 * text writers, and expect marks in the headings and the error line. No state is shared, since
 * each test builds its own output string.
 */
#include "visible_controls.h"

#include "param_name.h"
#include "text_output.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
    // GoogleTest finds this by argument-dependent lookup and prints the name on failure, instead
    // of the raw control characters of the text.
    friend void PrintTo(const VisibleCase& c, std::ostream* out) { *out << c.name; }
};

class VisibleControls : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleControls, ShowsWhatATerminalWouldObey)
{
    EXPECT_EQ(WithVisibleControls(GetParam().text), GetParam().shown);
}

// The NUL case passes its length, 5, because a bare literal would end at the NUL. "\x9b" and "1"
// are separate literals, or the hexadecimal escape would take in the digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleControls,
    ::testing::Values(VisibleCase{"PlainTextUnchanged", "37 Номер é", "37 Номер é"},
                      VisibleCase{"TitleAndColourEscapes", "\x1b]0;PWNED\a\x1b[31mred", "␛]0;PWNED␇␛[31mred"},
                      VisibleCase{"ForgedHeading", "38\nНомер 37\r", "38␊Номер 37␍"},
                      VisibleCase{"NulTabAndDelete", std::string("a\0b\t\x7f", 5), "a␀b␉␡"},
                      VisibleCase{"C1Controls", "\u0085x\u009b", "<U+0085>x<U+009B>"},
                      VisibleCase{
                          "BidiControlsAreShownAndIsolated", "a\u202Eb\u2066", "\u2068a<U+202E>b<U+2066>\u2069"},
                      VisibleCase{"RightToLeftTextIsIsolated", "\u05D0\u05D1 1", "\u2068\u05D0\u05D1 1\u2069"},
                      VisibleCase{"BytesThatAreNoUtf8",
                                  "\x9b"
                                  "1\xc0\xaf\xed\xa0\x80\xe2\x82",
                                  "<0x9B>1<0xC0><0xAF><0xED><0xA0><0x80><0xE2><0x82>"}),
    ParamName());

TEST(TextOutput, EntryAndErrorCannotDriveTheTerminal)
{
    std::string out;
    // Written raw, the line feed would start a second line that reads as entry 37's heading.
    WriteText(out, MakeAnswerKey("38\n\x1b[31mНомер 37", NumberFormat{','}));
    EXPECT_EQ(out, "Номер 38␊␛[31mНомер 37\n  ошибка: '38␊␛[31mНомер 37' is not a valid floating point value.\n\n");
}

// A roster's name and number come from a file the teacher did not write.
TEST(TextOutput, StudentHeadingCannotDriveTheTerminal)
{
    std::string text;
    const RosterStudent student{1, "Иванов\r\x1b[2K\u202EИван", "\x1b]0;x\a37", "37"};
    WriteStudentText(text, student, MakeAnswerKey(student.entry, NumberFormat{','}));
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "\u2068Иванов␍␛[2K<U+202E>Иван\u2069 — номер 37 (зачётная книжка ␛]0;x␇37)\n");
    // The five spaces are the ten-column cell less the five columns of 37,04.
    EXPECT_NE(text.find("\nТОЛЩИНА ПЛАСТИНЫ, (мм)     37,04"), std::string::npos);
}

}  // namespace
