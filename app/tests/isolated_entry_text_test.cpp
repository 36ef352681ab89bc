#include "isolated_entry_text.h"

#include "error_box_text.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace {

std::string ConversionMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

const QString Isolate = QChar(FirstStrongIsolate);
const QString Pop = QChar(PopDirectionalIsolate);

QString Shown(const QString& text)
{
    return "'" + Isolate + text + Pop + "' is not a valid floating point value.";
}

// An override or a line break in the student's text reorders or forges
// nothing: the text stays between its quotes, and its line breaks and other
// controls show as signs.
TEST(IsolatedEntryText, KeepsTheStudentsTextInsideItsQuotes)
{
    const struct {
        std::string typed;
        QString shown;
    } cases[] = {
        {"abc", "abc"},
        {"", ""},
        {"\u202Ex", "\u202Ex"},
        {"abc\nOK: accepted", "abc\u240AOK: accepted"},
        {"37\r\n", "37\u240D\u240A"},
        {"\t\x01\x1F\x7F", "\u2409\u2401\u241F\u2421"},
        {"a\u0085b\u2028c\u2029d", "a\\u0085b\\u2028c\\u2029d"},
        {"x\u2069y\u2066\u2067\u2068", "x\\u2069y\\u2066\\u2067\\u2068"},
        {"it's", "it's"},
        {"\u05D0\u05D1 1", "\u05D0\u05D1 1"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IsolatedEntryText(ConversionMessage(entry.typed)), Shown(entry.shown)) << entry.typed;
}

TEST(IsolatedEntryText, LeavesAMessageWithoutQuotedTextAsItIs)
{
    EXPECT_EQ(IsolatedEntryText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(IsolatedEntryText("'"), "'");
    EXPECT_EQ(IsolatedEntryText(""), "");
}

// Each line of the box is a paragraph of its own for the text's direction:
// every line that holds part of the student's text holds it isolated, also
// in a shortened box. None of the student's characters here occurs in the
// program's own words.
TEST(IsolatedEntryText, IsolatesTheStudentsTextOnEveryLine)
{
    std::string mixed;
    for (int i = 0; i < 125000; ++i)
        mixed += "b\u05D0\u202E1\u202C";
    const QString students = QStringLiteral("xb1\u05D0\u202E\u202C\u240A");
    for (const std::string& typed : {mixed, std::string(200, 'x'), std::string(100, 'x') + "\n" + mixed}) {
        const QString shown = IsolatedEntryText(ConversionMessage(typed));
        EXPECT_TRUE(shown.startsWith("'" + Isolate)) << typed.substr(0, 200);
        EXPECT_TRUE(shown.endsWith("value.")) << typed.substr(0, 200);
        for (const QString& line : shown.split(u'\n')) {
            qsizetype first = -1, last = -1;
            for (qsizetype i = 0; i < line.size(); ++i) {
                if (students.contains(line[i])) {
                    last = i;
                    if (first == -1)
                        first = i;
                }
            }
            if (first == -1) {
                EXPECT_FALSE(line.contains(Isolate) || line.contains(Pop)) << line.toStdString();
                continue;
            }
            EXPECT_EQ(line.count(Isolate), 1) << line.toStdString();
            EXPECT_EQ(line.count(Pop), 1) << line.toStdString();
            EXPECT_LT(line.indexOf(Isolate), first) << line.toStdString();
            EXPECT_GT(line.indexOf(Pop), last) << line.toStdString();
        }
    }
}

}  // namespace
