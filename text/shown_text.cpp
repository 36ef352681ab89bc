#include "shown_text.h"

#include "full_stop.h"
#include "utf8_code_points.h"

#include <algorithm>
#include <vector>

namespace lab5 {

namespace {

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";
constexpr std::string_view LeftToRightMark = "\u200E";

bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The blocks of the right-to-left scripts: Hebrew to Arabic Extended, their
// presentation forms, and the historic and Adlam planes' ranges.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
           || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

bool IsShownAsSign(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || IsBidiControl(c);
}

void AppendHex(std::string& out, unsigned value, int digits)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += Digits[(value >> shift) & 0xF];
}

// Appends the text with its controls as signs; returns whether it holds
// right-to-left letters or bidirectional controls.
bool AppendVisible(std::string& out, std::string_view text)
{
    bool reorders = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        if (!decoded) {
            out += "\\x";
            AppendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const auto [c, length] = *decoded;
        if (IsShownAsSign(c)) {
            out += "\\u";
            AppendHex(out, static_cast<unsigned>(c), 4);
        } else {
            out += text.substr(at, length);
        }
        reorders |= IsBidiControl(c) || IsRightToLeft(c);
        at += length;
    }
    return reorders;
}

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Shown texts are UTF-8 throughout. Their characters are counted in UTF-16
// code units: two for one of four bytes, one for any other.
std::size_t Units(char lead)
{
    return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1;
}

std::size_t Next(std::string_view text, std::size_t at)
{
    do
        ++at;
    while (at < text.size() && IsContinuationByte(text[at]));
    return at;
}

std::size_t Previous(std::string_view text, std::size_t at)
{
    do
        --at;
    while (at > 0 && IsContinuationByte(text[at]));
    return at;
}

// The end of the longest start of the text that takes at most `units`.
std::size_t HeadEnd(std::string_view text, std::size_t units)
{
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size() && taken + Units(text[at]) <= units; at = Next(text, at))
        taken += Units(text[at]);
    return at;
}

// The start of the longest end of the text that takes at most `units`.
std::size_t TailStart(std::string_view text, std::size_t units)
{
    std::size_t at = text.size();
    for (std::size_t taken = 0; at > 0;) {
        const std::size_t before = Previous(text, at);
        taken += Units(text[before]);
        if (taken > units)
            break;
        at = before;
    }
    return at;
}

using Lines = std::vector<std::string>;

// Lines laid out from the start of the text: each ends after the last space
// that keeps it within the width, or else after the last character that
// fits. At most `count` lines.
Lines LinesFromStart(std::string_view text, std::size_t count)
{
    Lines lines;
    std::size_t start = 0;
    while (lines.size() < count && (start < text.size() || lines.empty())) {
        const std::size_t fits = start + HeadEnd(text.substr(start), ErrorBoxLineWidth);
        std::size_t end = fits;
        if (fits < text.size()) {
            const std::size_t space = text.substr(start, fits - start).rfind(' ');
            if (space != std::string_view::npos)
                end = start + space + 1;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The last `count` lines, laid out from the end of the text as
// LinesFromStart lays them out from its start: each starts after the first
// space of what fits, unless what fits starts after a space.
Lines LinesFromEnd(std::string_view text, std::size_t count)
{
    Lines lines;
    std::size_t end = text.size();
    while (lines.size() < count && end > 0) {
        std::size_t start = TailStart(text.substr(0, end), ErrorBoxLineWidth);
        if (start > 0 && text[start - 1] != ' ') {
            const std::size_t space = text.substr(start, end - start).find(' ');
            if (space != std::string_view::npos && start + space + 1 < end)
                start += space + 1;
        }
        lines.emplace_back(text.substr(start, end - start));
        end = start;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

Lines Shortened(std::string_view head, std::string_view tail)
{
    Lines lines = LinesFromStart(head, ErrorBoxKeptLines);
    lines.emplace_back(ErrorBoxOmissionMark);
    for (std::string& line : LinesFromEnd(tail, ErrorBoxKeptLines))
        lines.push_back(std::move(line));
    return lines;
}

// Only the marks of ShownMessage's isolation of the student's text are in
// the text, so whether a line starts inside it is told by the next mark
// after its start: a pop.
void IsolatePerLine(Lines& lines)
{
    constexpr auto none = std::string::npos;
    bool nextMarkIsPop = false;
    for (std::size_t i = lines.size(); i-- > 0;) {
        std::string& line = lines[i];
        if (line == ErrorBoxOmissionMark)
            continue;  // the program's own sign
        const std::size_t firstIsolate = line.find(FirstStrongIsolate);
        const std::size_t firstPop = line.find(PopDirectionalIsolate);
        const std::size_t lastIsolate = line.rfind(FirstStrongIsolate);
        const std::size_t lastPop = line.rfind(PopDirectionalIsolate);
        const bool marked = firstIsolate != none || firstPop != none;
        const bool insideAtStart = marked ? firstPop < firstIsolate : nextMarkIsPop;
        const bool insideAtEnd =
            marked ? lastIsolate != none && (lastPop == none || lastIsolate > lastPop) : insideAtStart;
        nextMarkIsPop = insideAtStart;
        if (insideAtEnd)
            line += PopDirectionalIsolate;
        if (insideAtStart)
            line.insert(0, FirstStrongIsolate);
        // The paragraph's direction is that of its first strong character,
        // which some layouts look for inside the isolation too.
        if (marked || insideAtStart)
            line.insert(0, LeftToRightMark);
    }
}

// The most a message can take in UTF-8 and still fit ErrorBoxLines lines,
// at most four bytes a character: anything longer is shortened, and only its
// first and its last this many bytes are laid out.
constexpr std::size_t Window = (ErrorBoxLines + 1) * ErrorBoxLineWidth * 4;

}  // namespace

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    if (!AppendVisible(shown, text))
        return shown;
    std::string isolated(FirstStrongIsolate);
    isolated += shown;
    isolated += PopDirectionalIsolate;
    return isolated;
}

std::string ShownMessage(std::string_view message)
{
    const std::size_t close = message.starts_with('\'') ? message.rfind('\'') : std::string_view::npos;
    if (close == std::string_view::npos || close == 0) {
        std::string shown;
        AppendVisible(shown, message);
        return WithFullStop(std::move(shown));
    }
    return WithFullStop('\'' + ShownText(message.substr(1, close - 1)) + ShownText(message.substr(close)));
}

std::string ShortenedText(std::string_view text, std::size_t length)
{
    std::size_t units = 0;
    for (const char byte : text)
        units += IsContinuationByte(byte) ? 0 : Units(byte);
    if (units <= length)
        return std::string(text);
    const std::size_t headUnits = (length - 1) / 2;
    return std::string(text.substr(0, HeadEnd(text, headUnits))) + " … "
           + std::string(text.substr(TailStart(text, length - 1 - headUnits)));
}

std::string ErrorBoxText(std::string_view message)
{
    const std::string shown = ShownMessage(message);
    Lines lines;
    if (shown.size() <= Window) {
        lines = LinesFromStart(shown, ErrorBoxLines + 1);
        const bool brokenAtSpaces =
            std::all_of(lines.begin(), lines.end() - 1, [](const std::string& line) { return line.ends_with(' '); });
        if (lines.size() > ErrorBoxLines)
            lines = Shortened(shown, shown);
        else if (brokenAtSpaces)
            lines = {shown};
    } else {
        // Cut at the start of a character.
        std::size_t headEnd = Window;
        while (headEnd > 0 && IsContinuationByte(shown[headEnd]))
            --headEnd;
        std::size_t tailStart = shown.size() - Window;
        while (tailStart < shown.size() && IsContinuationByte(shown[tailStart]))
            ++tailStart;
        const std::string_view whole = shown;
        lines = Shortened(whole.substr(0, headEnd), whole.substr(tailStart));
    }
    IsolatePerLine(lines);
    std::string text;
    for (const std::string& line : lines) {
        if (&line != &lines.front())
            text += '\n';
        text += line;
    }
    return text;
}

}  // namespace lab5
