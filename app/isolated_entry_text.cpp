#include "isolated_entry_text.h"

#include "error_box_text.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// The UTF-8 of a character: the control pictures of U+2400.., and the
// characters that break lines or pair up with the isolation.
std::string Utf8(char32_t code)
{
    return QString::fromUcs4(&code, 1).toStdString();
}

// The visible sign for the character starting at text[i] that takes `length`
// bytes, or nothing when it is shown as it is.
bool AppendVisible(std::string& out, const std::string& text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    if (first < 0x20 || first == 0x7F) {
        out += Utf8(first == 0x7F ? 0x2421 : 0x2400 + first);
        length = 1;
        return true;
    }
    char32_t code = 0;
    if (first == 0xC2 && i + 1 < text.size() && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
        code = byte(i + 1);  // a C1 control
        length = 2;
    } else if (first == 0xE2 && i + 2 < text.size()
               && ((byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9))
                   || (byte(i + 1) == 0x81 && byte(i + 2) >= 0xA6 && byte(i + 2) <= 0xA9))) {
        code = 0x2000 + ((byte(i + 1) & 0x3F) << 6) + (byte(i + 2) & 0x3F);  // separators, isolates
        length = 3;
    } else {
        return false;
    }
    char sign[8];
    std::snprintf(sign, sizeof sign, "\\u%04X", static_cast<unsigned>(code));
    out += sign;
    return true;
}

// The message with its controls visible and the marks of isolation around
// the quoted text.
std::string Marked(const std::string& message)
{
    const std::size_t open = message.starts_with('\'') ? 0 : std::string::npos;
    const std::size_t close = open == 0 ? message.rfind('\'') : std::string::npos;
    const bool quoted = close != std::string::npos && close > 0;
    const std::string isolate = Utf8(FirstStrongIsolate);
    const std::string pop = Utf8(PopDirectionalIsolate);
    std::string out;
    out.reserve(message.size() + 8);
    for (std::size_t i = 0; i < message.size();) {
        if (quoted && i == close)
            out += pop;
        std::size_t length = 1;
        if (!AppendVisible(out, message, i, length))
            out += message[i];
        if (quoted && i == 0)
            out += isolate;
        i += length;
    }
    return out;
}

// The box breaks the text into lines, and each line is a paragraph of its
// own for the direction of its text: a line that holds part of the isolated
// text gets its own pair of marks. Only the marks of Marked are in the text,
// so whether a line starts inside the isolation is told by the next mark
// after its start: a pop.
QString IsolatedPerLine(const QString& laidOut)
{
    QStringList lines = laidOut.split(u'\n');
    bool nextMarkIsPop = false;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        QString& line = lines[i];
        if (line == ErrorBoxOmissionMark)
            continue;  // the program's own sign
        const qsizetype firstMark = [&] {
            for (qsizetype at = 0; at < line.size(); ++at) {
                if (line[at] == FirstStrongIsolate || line[at] == PopDirectionalIsolate)
                    return at;
            }
            return qsizetype(-1);
        }();
        const bool insideAtStart = firstMark == -1 ? nextMarkIsPop : line[firstMark] == PopDirectionalIsolate;
        const qsizetype lastMark =
            std::max(line.lastIndexOf(FirstStrongIsolate), line.lastIndexOf(PopDirectionalIsolate));
        const bool insideAtEnd = lastMark == -1 ? insideAtStart : line[lastMark] == FirstStrongIsolate;
        nextMarkIsPop = insideAtStart;
        if (insideAtStart)
            line.prepend(FirstStrongIsolate);
        if (insideAtEnd)
            line.append(PopDirectionalIsolate);
    }
    return lines.join(u'\n');
}

}  // namespace

QString IsolatedEntryText(const std::string& message)
{
    return IsolatedPerLine(ErrorBoxText(Marked(message)));
}
