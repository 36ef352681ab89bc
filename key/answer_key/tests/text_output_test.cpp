#include "text_output.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

TEST(TextOutput, EntryAndErrorCannotDriveTheTerminal)
{
    std::string out;
    WriteText(out, MakeAnswerKey("38\n\x1b[31mНомер 37", NumberFormat{','}));
    EXPECT_EQ(out,
              "Номер 38\\u000A\\u001B[31mНомер 37\n"
              "  ошибка: '38\\u000A\\u001B[31mНомер 37' is not a valid floating point value.\n\n");
}

// The error line reads left to right, the student's text isolated inside
// its quotes; separators of lines and paragraphs break nothing.
TEST(TextOutput, RightToLeftEntryAndSeparatorsKeepTheLinesInOrder)
{
    std::string out;
    WriteText(out, MakeAnswerKey("\u05D0\u2028\u2029", NumberFormat{','}));
    EXPECT_EQ(out,
              "Номер \u2068\u05D0\\u2028\\u2029\u2069\n"
              "  ошибка: '\u2068\u05D0\\u2028\\u2029\u2069' is not a valid floating point value.\n\n");
}

// A roster's name and number come from a file the teacher did not write.
TEST(TextOutput, StudentHeadingCannotDriveTheTerminal)
{
    std::string out;
    const RosterStudent student{1, "Иванов\r\x1b[2K\u202EИван", "\x1b]0;x\a37", "37"};
    WriteStudentText(out, student, MakeAnswerKey(student.entry, NumberFormat{','}));
    const std::string text = out;
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "\u2068Иванов\\u000D\\u001B[2K\\u202EИван\u2069 — номер 37 (зачётная книжка \\u001B]0;x\\u000737)\n");
    EXPECT_NE(text.find("\nТОЛЩИНА ПЛАСТИНЫ, (мм)     37,04"), std::string::npos);
}

}  // namespace
