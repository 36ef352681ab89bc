/*
 * Checks how outside text is made visible, isolated, shortened and laid out for an error box, by
 * exact strings and, for long input, by properties of the resulting lines. Tables pair a typed
 * text with its expected form, and ConversionMessage sets typed text inside the program's words,
 * so one case type serves bare texts and whole messages. The box tests cut the result with Split,
 * measure it with Width and put it together again with Joined; Unmarked removes the direction
 * marks so that wrapped and unwrapped text can be compared.
 */
#include "shown_text.h"

#include "param_name.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lab5;

namespace {

const std::string Isolate = "\u2068";
const std::string Pop = "\u2069";
const std::string LeftToRight = "\u200E";
// Starts with the quote that closes the typed text and ends without a full stop, so expected
// strings add the "." themselves.
const std::string NotANumber = "' is not a valid floating point value";

std::string ConversionMessage(const std::string& typed)
{
    return "'" + typed + NotANumber;
}

// The name goes to the base in braces of its own, as in {{"Plain"}, "abc", "abc"}. The text is a
// std::string so that a case can hold a NUL byte, given with an explicit length.
struct ShownCase : NamedCase {
    std::string text;
    std::string shown;
};

class ShownTextTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, ShowsWhatATerminalOrALayoutWouldObey)
{
    EXPECT_EQ(ShownText(GetParam().text), GetParam().shown);
}

// The last case has four kinds of bad bytes: a lone continuation byte (9B), an overlong form (C0
// AF), an encoded surrogate (ED A0 80) and a sequence cut off by the end (E2 82). Every byte of
// them gets its own sign, and the valid "1" between them survives. Its literal is split because
// "\x9b1" would read as one hex escape. The first case fixes that a typed backslash is not
// escaped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTextTest,
    testing::Values(ShownCase{{"PlainTextUnchanged"}, "37 Номер é \\u0041", "37 Номер é \\u0041"},
                    ShownCase{
                        {"TitleAndColourEscapes"}, "\x1b]0;PWNED\a\x1b[31mred", "\\u001B]0;PWNED\\u0007\\u001B[31mred"},
                    ShownCase{{"ForgedHeading"}, "38\nНомер 37\r", "38\\u000AНомер 37\\u000D"},
                    ShownCase{{"NulTabAndDelete"}, std::string("a\0b\t\x7f", 5), "a\\u0000b\\u0009\\u007F"},
                    ShownCase{{"C1Controls"}, "\u0085x\u009f\u00a0", "\\u0085x\\u009F\u00a0"},
                    ShownCase{{"LineAndParagraphSeparators"}, "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
                    ShownCase{{"ControlPicturesTypedStayAsTyped"}, "\u240a\u241b", "\u240a\u241b"},
                    ShownCase{{"BidiControlsAreShownAndIsolated"},
                              "a\u202Eb\u2066\u200F\u061C",
                              Isolate + "a\\u202Eb\\u2066\\u200F\\u061C" + Pop},
                    ShownCase{{"RightToLeftTextIsIsolated"}, "\u05D0\u05D1 1", Isolate + "\u05D0\u05D1 1" + Pop},
                    ShownCase{{"ArabicIsIsolated"}, "\u0661\u0627", Isolate + "\u0661\u0627" + Pop},
                    ShownCase{{"BytesThatAreNoUtf8"},
                              "\x9b"
                              "1\xc0\xaf\xed\xa0\x80\xe2\x82",
                              "\\x9B1\\xC0\\xAF\\xED\\xA0\\x80\\xE2\\x82"}),
    ParamName());

class ShownMessageTest : public testing::TestWithParam<ShownCase> {};

// An override or a line break in the student's text reorders or forges
// nothing: its line breaks and other controls show as signs, and a text that
// could reorder the program's words is isolated inside its quotes.
TEST_P(ShownMessageTest, KeepsTheStudentsTextInsideItsQuotes)
{
    // The isolation marks belong to the expected typed part, so they must come inside the quotes,
    // and the full stop after the program's words.
    EXPECT_EQ(ShownMessage(ConversionMessage(GetParam().text)), "'" + GetParam().shown + NotANumber + ".");
}

// A typed U+2069 would close the isolate early, so it has to become a sign before the real pair is
// added. The apostrophe in "it's" must not be taken for the closing quote, which is the last one
// in the message.
INSTANTIATE_TEST_SUITE_P(Typed, ShownMessageTest,
                         testing::Values(ShownCase{{"Plain"}, "abc", "abc"}, ShownCase{{"Empty"}, "", ""},
                                         ShownCase{{"Override"}, "\u202Eabc", Isolate + "\\u202Eabc" + Pop},
                                         ShownCase{{"ForgedLine"}, "abc\nOK: accepted", "abc\\u000AOK: accepted"},
                                         ShownCase{{"WindowsLineEnd"}, "37\r\n", "37\\u000D\\u000A"},
                                         ShownCase{{"C0AndDelete"}, "\t\x01\x1F\x7F", "\\u0009\\u0001\\u001F\\u007F"},
                                         ShownCase{
                                             {"Separators"}, "a\u0085b\u2028c\u2029d", "a\\u0085b\\u2028c\\u2029d"},
                                         ShownCase{{"IsolationMarks"},
                                                   "x\u2069y\u2066\u2067\u2068",
                                                   Isolate + "x\\u2069y\\u2066\\u2067\\u2068" + Pop},
                                         ShownCase{{"Apostrophe"}, "it's", "it's"},
                                         ShownCase{{"RightToLeft"}, "\u05D0\u05D1 1", Isolate + "\u05D0\u05D1 1" + Pop},
                                         ShownCase{{"RightToLeftMark"}, "\u200F37", Isolate + "\\u200F37" + Pop}),
                         ParamName());

TEST(ShownMessage, LeavesAMessageWithoutQuotedTextAsItIs)
{
    EXPECT_EQ(ShownMessage("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ShownMessage("Already ended."), "Already ended.");
    // A single quote is both first and last, so it encloses nothing; as a character below '.', it
    // gains no full stop either.
    EXPECT_EQ(ShownMessage("'"), "'");
    EXPECT_EQ(ShownMessage(""), "");
}

TEST(ShortenedText, KeepsTheStartAndTheEndOfALongText)
{
    EXPECT_EQ(ShortenedText("abcdefghij", 10), "abcdefghij");
    // Of the length, one character goes to the ellipsis; the start gets half of the rest, rounded
    // down, and the end what remains. Length 5 leaves 2 + 2, and length 6 below leaves 2 + 3.
    EXPECT_EQ(ShortenedText("abcdefghij", 5), "ab … ij");
    EXPECT_EQ(ShortenedText("абвгдежзий", 6), "аб … зий");
    // A character outside the Basic Multilingual Plane counts twice and is
    // never cut in two.
    EXPECT_EQ(ShortenedText("x\U0001F600\U0001F600\U0001F600\U0001F600", 9),
              "x\U0001F600\U0001F600\U0001F600\U0001F600");
    // Five units are left, 2 for the start and 3 for the end. After "x" one unit remains, too few
    // for a pair, and the end holds one pair with a unit unused, so the result is narrower than
    // allowed.
    EXPECT_EQ(ShortenedText("x\U0001F600\U0001F600\U0001F600\U0001F600", 6), "x … \U0001F600");
}

// Width in UTF-16 code units, without the marks of isolation and direction.
std::size_t Width(const std::string& line)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        // Each mark takes three bytes in UTF-8, so two more are skipped here and the loop skips
        // the third. Otherwise continuation bytes add nothing, and a lead byte from 0xF0 starts a
        // four-byte character, which is a surrogate pair in UTF-16: "a\U0001F600" measures 1 + 2 =
        // 3.
        if (line.compare(at, 3, Isolate) == 0 || line.compare(at, 3, Pop) == 0 || line.compare(at, 3, LeftToRight) == 0)
            at += 2;
        else if ((byte & 0xC0) != 0x80)
            width += byte >= 0xF0 ? 2 : 1;
    }
    return width;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The rest is kept even when empty, so an empty text is one line and a trailing line feed
    // would show up as an extra empty line.
    lines.push_back(text.substr(start));
    return lines;
}

// Joins the lines from `from` up to but not including `to`, with no separator: spaces stay at the
// line ends, so the original text comes back.
std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to)
{
    std::string joined;
    for (std::size_t i = from; i < to; ++i)
        joined += lines[i];
    return joined;
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Every line within the width, the halves of a surrogate pair never apart.
void ExpectReadableLines(const std::string& shown)
{
    const std::vector<std::string> lines = Split(shown);
    EXPECT_LE(lines.size(), ErrorBoxLines) << shown;
    for (const std::string& line : lines)
        EXPECT_LE(Width(line), ErrorBoxLineWidth) << line;
}

TEST(ErrorBoxText, AShortMessageIsShownWithItsFullStop)
{
    EXPECT_EQ(ErrorBoxText(ConversionMessage("abc")), "'abc' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText(ConversionMessage("<b>37</b>")), "'<b>37</b>' is not a valid floating point value.");
    // The left-to-right mark is expected only where the text is isolated; the plain messages above
    // come back without any mark.
    EXPECT_EQ(ErrorBoxText(ConversionMessage("\u05D0")),
              LeftToRight + "'" + Isolate + "\u05D0" + Pop + "' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ErrorBoxText(""), "");
    // The full stop follows the sign, whose last character is a letter; a raw line feed at the end
    // lies below '.' and would gain none.
    EXPECT_EQ(ErrorBoxText("two\nlines\n"), "two\\u000Alines\\u000A.");
}

// Without the marks of isolation and direction.
std::string Unmarked(std::string line)
{
    // Marks that were typed are ASCII signs by now, so this removes just those added around the
    // text.
    for (const std::string& mark : {Isolate, Pop, LeftToRight}) {
        for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
            line.erase(at, mark.size());
    }
    return line;
}

// A message that needs no shortening is one paragraph, which the box wraps
// at its own width: lines of its own would be wrapped again into ragged ones
// and read out with their breaks.
TEST(ErrorBoxText, AMessageOfAFewLinesIsOneParagraphForTheBoxToWrap)
{
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word" + std::to_string(i) + ' ';
    // With the quote and the 38 characters after the text, 45 makes 84, which is two lines; the 40
    // words make 309, still within ErrorBoxLines. No word is longer than a line, so neither text
    // may be given line breaks.
    const std::string x45(45, 'x');
    for (const std::string& typed : {x45, words})
        EXPECT_EQ(ErrorBoxText(ConversionMessage(typed)), "'" + typed + NotANumber + ".");
    // Right to left: isolated as a whole, the quotes outside, and the
    // paragraph set left to right by its first character.
    const std::string rightToLeft = Repeated("\u05E9\u05DC\u05D5\u05DD ", 30);
    EXPECT_EQ(ErrorBoxText(ConversionMessage(rightToLeft)),
              LeftToRight + "'" + Isolate + rightToLeft + Pop + NotANumber + ".");
}

// No box breaks a word: one longer than a line comes in lines that fit.
TEST(ErrorBoxText, AWordLongerThanALineIsBrokenIntoLinesThatFit)
{
    const std::string word(200, '7');
    const std::string shown = ErrorBoxText(ConversionMessage(word));
    ExpectReadableLines(shown);
    const std::vector<std::string> lines = Split(shown);
    // The first line holds the quote and 79 digits, the second 80, and the third the last 41 with
    // the 38 characters of the message's end, 79 in all.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "'" + std::string(79, '7'));
    EXPECT_EQ(Joined(lines, 0, lines.size()), "'" + word + NotANumber + ".");
}

struct LongText {
    const char* name;
    std::string text;
};

// Prints the size in place of the text, which can be a megabyte long, when a test fails.
void PrintTo(const LongText& value, std::ostream* out)
{
    *out << value.name << ", " << value.text.size() << " bytes";
}

class LongEntry : public testing::TestWithParam<LongText> {};

TEST_P(LongEntry, ShowsItsStartAndEndAndTheWholeRestOfTheMessage)
{
    const std::string& text = GetParam().text;
    const std::string shown = ErrorBoxText(ConversionMessage(text));
    ExpectReadableLines(shown);
    const std::vector<std::string> lines = Split(shown);
    // Asserted, not expected, because the lines below are read by index.
    ASSERT_EQ(lines.size(), ErrorBoxLines);
    EXPECT_EQ(lines[ErrorBoxKeptLines], ErrorBoxOmissionMark);
    // The whole message has one isolated stretch while the box isolates line by line, so both
    // sides are compared without marks: the kept lines must be an exact beginning and an exact end
    // of it.
    const std::string whole = ShownMessage(ConversionMessage(text));
    const std::string start = Unmarked(Joined(lines, 0, ErrorBoxKeptLines));
    const std::string end = Unmarked(Joined(lines, ErrorBoxKeptLines + 1, ErrorBoxLines));
    EXPECT_EQ(Unmarked(whole).substr(0, start.size()), start) << shown;
    EXPECT_TRUE(Unmarked(whole).ends_with(end)) << shown;
    EXPECT_TRUE(end.ends_with(NotANumber + ".")) << shown;
}

// The texts reach the limits in different ways. Emoji after the opening quote fill 1 + 39 × 2 = 79
// units, so the next pair would straddle the line's end. "37\n" grows to eight characters once its
// line feed is a sign, and has no space to break at.
INSTANTIATE_TEST_SUITE_P(
    Pastes, LongEntry,
    testing::Values(LongText{"Megabyte", std::string(1 << 20, '7')}, LongText{"LineBreakMarkup", Repeated("<br>", 300)},
                    LongText{"Paragraph", Repeated("Свет преломляется на границе пластины. ", 250)},
                    LongText{"LineFeeds", Repeated("37\n", 300)},
                    LongText{"OutsideTheBasicPlane", Repeated("\U0001F600", 1001)},
                    LongText{"Hebrew", Repeated("\u05D0", 1 << 19)}),
    ParamName());

// Each line of the box is a paragraph of its own for the text's direction:
// every line that holds part of the student's text holds it isolated and
// starts left to right, also in a shortened box. None of the student's
// characters here occurs in the program's own words.
TEST(ErrorBoxText, IsolatesTheStudentsTextOnEveryLineAndSetsItLeftToRight)
{
    const std::string mixed = Repeated("b\u05D0\u202E1\u202C", 125000);
    const std::string students = "xb1\\0237CEF";
    // In the second text the Hebrew letter comes after 200 x's, on the third line, yet the first
    // line must be isolated too: one such letter decides for the whole text.
    for (const std::string& typed : {mixed,
                                     std::string(200, 'x') + "\u05D0",
                                     std::string(100, 'x') + "\n" + mixed,
                                     std::string("\u05D0\u05D1"),
                                     std::string("\u200F37")}) {
        const std::string shown = ErrorBoxText(ConversionMessage(typed));
        EXPECT_TRUE(shown.starts_with(LeftToRight + "'" + Isolate)) << typed.substr(0, 200);
        EXPECT_TRUE(shown.ends_with("value.")) << typed.substr(0, 200);
        for (const std::string& line : Split(shown)) {
            std::size_t first = std::string::npos, last = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                // The Hebrew letter is two bytes in UTF-8, so it is compared as a pair, unlike the
                // single ASCII bytes.
                const bool ours = students.find(line[i]) != std::string::npos || line.compare(i, 2, "\u05D0") == 0;
                if (ours) {
                    last = i;
                    if (first == std::string::npos)
                        first = i;
                }
            }
            // A line of the program's words alone, or the omission mark, must carry no isolation
            // marks.
            if (first == std::string::npos) {
                EXPECT_EQ(line.find(Isolate), std::string::npos) << line;
                EXPECT_EQ(line.find(Pop), std::string::npos) << line;
                continue;
            }
            EXPECT_TRUE(line.starts_with(LeftToRight)) << line;
            EXPECT_EQ(line.find(Isolate), line.rfind(Isolate)) << line;
            EXPECT_EQ(line.find(Pop), line.rfind(Pop)) << line;
            // An absent mark gives npos, the largest value, so this also fails on a line without
            // an opening mark.
            EXPECT_LT(line.find(Isolate), first) << line;
            EXPECT_GT(line.find(Pop), last) << line;
        }
    }
}

}  // namespace
