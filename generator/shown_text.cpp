#include "shown_text.h"

#include "full_stop.h"
#include "utf8_code_points.h"

#include <algorithm>
#include <vector>

namespace lab5 {

namespace {

constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';
constexpr char16_t LeftToRightMark = u'\u200E';
constexpr std::u16string_view IsolationMarks = u"\u2068\u2069";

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

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The texts here are shown texts, UTF-8 throughout; a byte that is none
// would be a replacement character.
std::u16string Utf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        const char32_t c = decoded ? decoded->first : 0xFFFD;
        at += decoded ? decoded->second : 1;
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string Utf8(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t c = units[at];
        if (c >= 0xD800 && c <= 0xDBFF && at + 1 < units.size() && IsLowSurrogate(units[at + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++at] - 0xDC00);
        AppendUtf8(text, c);
    }
    return text;
}

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

using Lines = std::vector<std::u16string>;

// Lines laid out from the start of the text: each ends after the last space
// that keeps it within the width, or at the width, never between the two
// halves of a surrogate pair. At most `count` lines.
Lines LinesFromStart(std::u16string_view text, std::size_t count)
{
    Lines lines;
    std::size_t start = 0;
    while (lines.size() < count && (start < text.size() || lines.empty())) {
        const std::size_t limit = std::min(text.size(), start + ErrorBoxLineWidth);
        std::size_t end = limit;
        if (limit < text.size()) {
            const std::size_t space = text.rfind(u' ', limit - 1);
            if (space != std::u16string_view::npos && space >= start)
                end = space + 1;
            else if (IsLowSurrogate(text[limit]) && limit - 1 > start)
                end = limit - 1;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The last `count` lines, laid out from the end of the text as
// LinesFromStart lays them out from its start.
Lines LinesFromEnd(std::u16string_view text, std::size_t count)
{
    Lines lines;
    std::size_t end = text.size();
    while (lines.size() < count && end > 0) {
        const std::size_t limit = end > ErrorBoxLineWidth ? end - ErrorBoxLineWidth : 0;
        std::size_t start = limit;
        if (limit > 0) {
            const std::size_t space = text.find(u' ', limit - 1);
            if (space != std::u16string_view::npos && space + 1 < end)
                start = space + 1;
            else if (IsLowSurrogate(text[limit]))
                start = limit + 1;
        }
        lines.emplace_back(text.substr(start, end - start));
        end = start;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

Lines Shortened(std::u16string_view head, std::u16string_view tail)
{
    Lines lines = LinesFromStart(head, ErrorBoxKeptLines);
    lines.push_back(Utf16(ErrorBoxOmissionMark));
    const Lines end = LinesFromEnd(tail, ErrorBoxKeptLines);
    lines.insert(lines.end(), end.begin(), end.end());
    return lines;
}

// Only the marks of ShownMessage's isolation of the student's text are in
// the text, so whether a line starts inside it is told by the next mark
// after its start: a pop.
void IsolatePerLine(Lines& lines)
{
    const std::u16string omission = Utf16(ErrorBoxOmissionMark);
    bool nextMarkIsPop = false;
    for (std::size_t i = lines.size(); i-- > 0;) {
        std::u16string& line = lines[i];
        if (line == omission)
            continue;  // the program's own sign
        const std::size_t firstMark = line.find_first_of(IsolationMarks);
        const std::size_t lastMark = line.find_last_of(IsolationMarks);
        const bool insideAtStart =
            firstMark == std::u16string::npos ? nextMarkIsPop : line[firstMark] == PopDirectionalIsolate;
        const bool insideAtEnd =
            lastMark == std::u16string::npos ? insideAtStart : line[lastMark] == FirstStrongIsolate;
        nextMarkIsPop = insideAtStart;
        if (insideAtEnd)
            line += PopDirectionalIsolate;
        if (insideAtStart)
            line.insert(line.begin(), FirstStrongIsolate);
        // The paragraph's direction is that of its first strong character,
        // which some layouts look for inside the isolation too.
        if (insideAtStart || firstMark != std::u16string::npos)
            line.insert(line.begin(), LeftToRightMark);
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
    std::string isolated;
    AppendUtf8(isolated, FirstStrongIsolate);
    isolated += shown;
    AppendUtf8(isolated, PopDirectionalIsolate);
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
    const std::u16string units = Utf16(text);
    if (units.size() <= length)
        return std::string(text);
    std::size_t headEnd = (length - 1) / 2;
    std::size_t tailStart = units.size() - (length - 1 - headEnd);
    if (IsLowSurrogate(units[headEnd]))
        --headEnd;
    if (IsLowSurrogate(units[tailStart]))
        ++tailStart;
    return Utf8(std::u16string_view(units).substr(0, headEnd)) + " … "
           + Utf8(std::u16string_view(units).substr(tailStart));
}

std::string ErrorBoxText(std::string_view message, BoxLineBreaks breaks)
{
    const std::string shown = ShownMessage(message);
    Lines lines;
    if (shown.size() <= Window) {
        const std::u16string text = Utf16(shown);
        lines = LinesFromStart(text, ErrorBoxLines + 1);
        if (lines.size() > ErrorBoxLines)
            lines = Shortened(text, text);
        else if (breaks == BoxLineBreaks::WhenShortened)
            lines = {text};
    } else {
        // Cut at the start of a character.
        std::size_t headEnd = Window;
        while (headEnd > 0 && IsContinuationByte(shown[headEnd]))
            --headEnd;
        std::size_t tailStart = shown.size() - Window;
        while (tailStart < shown.size() && IsContinuationByte(shown[tailStart]))
            ++tailStart;
        const std::string_view whole = shown;
        lines = Shortened(Utf16(whole.substr(0, headEnd)), Utf16(whole.substr(tailStart)));
    }
    IsolatePerLine(lines);
    std::string text;
    for (const std::u16string& line : lines) {
        if (&line != &lines.front())
            text += '\n';
        text += Utf8(line);
    }
    return text;
}

}  // namespace lab5
