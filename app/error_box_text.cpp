#include "error_box_text.h"

#include "full_stop.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

using namespace lab5;

namespace {

// The most a message can take in UTF-8 and still fit ErrorBoxLines lines,
// at most four bytes a character: anything longer is shortened, and only its
// first and its last this many bytes are read.
constexpr std::size_t Window = (ErrorBoxLines + 1) * ErrorBoxLineWidth * 4;

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Lines laid out from the start of the text: each ends at a line feed, after
// the last space that keeps it within the width, or at the width, never
// between the two halves of a surrogate pair. At most `count` lines.
QStringList LinesFromStart(const QString& text, int count)
{
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < count && (start < text.size() || lines.isEmpty())) {
        const qsizetype limit = std::min(text.size(), start + ErrorBoxLineWidth);
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        qsizetype end = limit;
        qsizetype next = limit;
        if (lineFeed != -1 && lineFeed < limit) {
            end = lineFeed;
            next = lineFeed + 1;
        } else if (limit < text.size()) {
            const qsizetype space = text.lastIndexOf(u' ', limit - 1);
            if (space >= start)
                end = next = space + 1;
            else if (text[limit].isLowSurrogate() && limit - 1 > start)
                end = next = limit - 1;
        }
        lines << text.mid(start, end - start);
        start = next;
        if (start == text.size() && lineFeed == end)
            lines << QString();  // after a final line feed
    }
    return lines;
}

// The last `count` lines, laid out from the end of the text as
// LinesFromStart lays them out from its start.
QStringList LinesFromEnd(const QString& text, int count)
{
    QStringList lines;
    qsizetype end = text.size();
    while (lines.size() < count && end > 0) {
        const qsizetype limit = std::max<qsizetype>(0, end - ErrorBoxLineWidth);
        const qsizetype lineFeed = text.lastIndexOf(u'\n', end - 1);
        qsizetype start = limit;
        qsizetype previousEnd = limit;
        if (lineFeed != -1 && lineFeed >= limit) {
            start = lineFeed + 1;
            previousEnd = lineFeed;
        } else if (limit > 0) {
            const qsizetype space = text.indexOf(u' ', limit - 1);
            if (space != -1 && space + 1 < end)
                start = previousEnd = space + 1;
            else if (text[limit].isLowSurrogate())
                start = previousEnd = limit + 1;
        }
        lines.prepend(text.mid(start, end - start));
        end = previousEnd;
    }
    return lines;
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Shortened(const QString& head, const QString& tail)
{
    return (LinesFromStart(head, ErrorBoxKeptLines) << ErrorBoxOmissionMark << LinesFromEnd(tail, ErrorBoxKeptLines))
        .join(u'\n');
}

}  // namespace

QString ErrorBoxText(const std::string& message)
{
    if (message.size() <= Window) {
        const QString text = QString::fromStdString(WithFullStop(message));
        const QStringList lines = LinesFromStart(text, ErrorBoxLines + 1);
        return lines.size() <= ErrorBoxLines ? lines.join(u'\n') : Shortened(text, text);
    }
    // Cut at the start of a character.
    std::size_t headEnd = Window;
    while (headEnd > 0 && IsContinuationByte(message[headEnd]))
        --headEnd;
    std::size_t tailStart = message.size() - Window;
    while (tailStart < message.size() && IsContinuationByte(message[tailStart]))
        ++tailStart;
    const std::string_view whole = message;
    return Shortened(FromUtf8(whole.substr(0, headEnd)), FromUtf8(WithFullStop(std::string(whole.substr(tailStart)))));
}
