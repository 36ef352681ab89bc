#pragma once
// Text shown to a person that holds text from outside: an entry the student
// typed or pasted, a name or a number from a roster, a file name or an
// argument. What it holds can neither drive a terminal, forge a line, nor
// reorder the program's own words around it; a long text is shortened.
// The desktop program, lab5-key in every format it writes for people and
// both pages (through their WebAssembly modules) show such text only so.
#include <cstddef>
#include <string>
#include <string_view>

namespace lab5 {

// The text with each control character as a visible sign: the C0 and C1
// controls, DEL, the line and paragraph separators (U+2028, U+2029) and the
// bidirectional formatting characters (U+061C, U+200E, U+200F,
// U+202A–U+202E, U+2066–U+2069) as \uXXXX in capitals (a line feed is
// \u000A), and each byte that is no UTF-8 as \xXX. Signs in ASCII show in
// any font. A text that holds right-to-left letters or had bidirectional
// controls is set between FSI and PDI (U+2068, U+2069), so it cannot reorder
// the line around it. Any other text comes back unchanged.
std::string ShownText(std::string_view text);

// An error's message with its full stop (WithFullStop) and the student's
// text, between the message's opening quote (its first character) and its
// last quote, shown as ShownText shows it; the program's own words stay as
// they are.
std::string ShownMessage(std::string_view message);

// The text when it is at most `length` characters (one or more), else its
// start and its end, `length` − 1 characters together, with " … " between,
// never cutting a character. Characters are counted in UTF-16 code units, as the desktop's
// and the browser's strings count them (a character outside the Basic
// Multilingual Plane counts twice).
std::string ShortenedText(std::string_view text, std::size_t length);

inline constexpr std::size_t ErrorBoxLineWidth = 80;
inline constexpr std::size_t ErrorBoxKeptLines = 3;
inline constexpr std::size_t ErrorBoxLines = 2 * ErrorBoxKeptLines + 1;
inline constexpr std::string_view ErrorBoxOmissionMark = "[…]";

// The error box's text for an error's message: ShownMessage as one
// paragraph, which the box wraps at its own width, as the desktop's boxes and
// the page's wrap text. Laid out in lines of at most ErrorBoxLineWidth
// characters (counted as ShortenedText counts them), broken after a space
// where a line has one, a message that needs more than ErrorBoxLines of
// them, such as one holding a pasted page, shows its first and its last
// ErrorBoxKeptLines lines with the line ErrorBoxOmissionMark between them:
// the box stays readable, fits the screen and is laid out at once. Such a
// shortened text, and one with a word longer than a line, which no box could
// wrap, comes in those lines, each ending with "\n" but the last. Each line
// is a paragraph of its own for the direction of its text, so each line that
// holds part of the student's isolated text holds it isolated, quotes
// outside, and starts with a left-to-right mark (U+200E): the message reads
// left to right, whatever the student typed.
std::string ErrorBoxText(std::string_view message);

}  // namespace lab5
