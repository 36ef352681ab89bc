/*
 * Checks the text prepared for the error box: short messages stay whole, while long ones keep
 * their start and end around an omission mark. The tests mostly wrap a text in the conversion
 * message and pass it to ErrorBoxText. ExpectReadableLines checks the limits on the number and
 * length of lines, and the content of wrapped messages is compared with line feeds removed, so
 * that the places of the breaks don't matter.
 */
#include "error_box_text.h"

#include "param_name.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace {

const std::string NotANumber = "' is not a valid floating point value";

std::string ConversionMessage(const std::string& text)
{
    return "'" + text + NotANumber;
}

// Every line within the width, no half of a surrogate pair alone.
void ExpectReadableLines(const QString& shown)
{
    const QStringList lines = shown.split(u'\n');
    EXPECT_LE(lines.size(), ErrorBoxLines) << shown.toStdString();
    for (const QString& line : lines) {
        // QString sizes count UTF-16 units, so a character outside the basic plane takes two of
        // the allowed width.
        EXPECT_LE(line.size(), ErrorBoxLineWidth) << line.toStdString();
        EXPECT_FALSE(!line.isEmpty() && (line.front().isLowSurrogate() || line.back().isHighSurrogate()))
            << line.toStdString();
    }
}

TEST(ErrorBoxText, AShortMessageIsShownWithItsFullStop)
{
    EXPECT_EQ(ErrorBoxText(ConversionMessage("abc")), "'abc' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText(ConversionMessage("<b>37</b>")), "'<b>37</b>' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
    // Neither an empty message nor one that ends in a line feed gets a full stop.
    EXPECT_EQ(ErrorBoxText(""), "");
    EXPECT_EQ(ErrorBoxText("two\nlines\n"), "two\nlines\n");
}

TEST(ErrorBoxText, AMessageOfAFewLinesIsShownWholeInLinesThatFit)
{
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word" + std::to_string(i) + ' ';
    const QString shown = ErrorBoxText(ConversionMessage(words));
    ExpectReadableLines(shown);
    QString joined = shown;
    // Equal only if wrapping adds line feeds and drops nothing, not even the spaces at the breaks.
    EXPECT_EQ(joined.remove(u'\n'), QString::fromStdString(ConversionMessage(words) + "."));
    EXPECT_FALSE(shown.contains(ErrorBoxOmissionMark));
}

struct LongText {
    const char* name;
    std::string text;
};

void PrintTo(const LongText& value, std::ostream* out)
{
    *out << value.name << ", " << value.text.size() << " bytes";
}

class LongEntry : public testing::TestWithParam<LongText> {};

TEST_P(LongEntry, ShowsItsStartAndEndAndTheWholeRestOfTheMessage)
{
    const std::string& text = GetParam().text;
    const std::string message = ConversionMessage(text);
    const QString shown = ErrorBoxText(message);
    ExpectReadableLines(shown);
    const QStringList lines = shown.split(u'\n');
    // A shortened text fills the box exactly: ErrorBoxKeptLines lines of the start, the mark, and
    // the end in the lines left.
    ASSERT_EQ(lines.size(), ErrorBoxLines);
    EXPECT_EQ(lines[ErrorBoxKeptLines], ErrorBoxOmissionMark);
    // Lines are broken at line feeds and within long lines alike.
    const auto unbroken = [](QStringList part) { return part.join(QString()).remove(u'\n'); };
    const QString whole = QString::fromStdString(message + ".").remove(u'\n');
    EXPECT_TRUE(whole.startsWith(unbroken(lines.mid(0, ErrorBoxKeptLines)))) << shown.toStdString();
    const QString end = unbroken(lines.mid(ErrorBoxKeptLines + 1));
    EXPECT_TRUE(whole.endsWith(end)) << shown.toStdString();
    EXPECT_TRUE(end.endsWith(QString::fromStdString(NotANumber + "."))) << shown.toStdString();
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each of the 1001 four-byte pieces takes two UTF-16 units in a QString, and the opening quote
// puts the pairs at odd positions, where a cut at an even width would split one.
INSTANTIATE_TEST_SUITE_P(
    Pastes, LongEntry,
    testing::Values(LongText{"Megabyte", std::string(1 << 20, '7')}, LongText{"LineBreakMarkup", Repeated("<br>", 300)},
                    LongText{"Paragraph", Repeated("Свет преломляется на границе пластины. ", 250)},
                    LongText{"LineFeeds", Repeated("37\n", 300)},
                    LongText{"OutsideTheBasicPlane", Repeated("\xF0\x9F\x98\x80", 1001)}),
    ParamName());

}  // namespace
