#include "error_box_text.h"

#include "full_stop.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// Where the line that starts at `start` ends and where the next one starts:
// at a line feed, after the last space that keeps it within the width, or
// at the width, never between the two halves of a surrogate pair.
std::pair<qsizetype, qsizetype> LineAt(const QString& text, qsizetype start)
{
    const qsizetype limit = std::min(text.size(), start + ErrorBoxLineWidth);
    for (qsizetype i = start; i < limit; ++i) {
        if (text[i] == u'\n')
            return {i, i + 1};
    }
    if (limit == text.size())
        return {limit, limit};
    for (qsizetype i = limit; i > start; --i) {
        if (text[i - 1] == u' ')
            return {i, i};
    }
    const qsizetype cut = text[limit].isLowSurrogate() && limit - 1 > start ? limit - 1 : limit;
    return {cut, cut};
}

}

QString ErrorBoxText(const std::string& message)
{
    const QString text = QString::fromStdString(WithFullStop(message));
    std::vector<std::pair<qsizetype, qsizetype>> lines;  // start and end of each
    for (qsizetype start = 0; start < text.size() || lines.empty();) {
        const auto [end, next] = LineAt(text, start);
        lines.emplace_back(start, end);
        start = next;
    }
    if (text.endsWith(u'\n'))
        lines.emplace_back(text.size(), text.size());
    const auto line = [&text](const std::pair<qsizetype, qsizetype>& bounds) {
        return text.mid(bounds.first, bounds.second - bounds.first);
    };
    QStringList shown;
    if (lines.size() <= std::size_t(ErrorBoxLines)) {
        for (const auto& bounds : lines)
            shown << line(bounds);
        return shown.join(u'\n');
    }
    for (int i = 0; i < ErrorBoxKeptLines; ++i)
        shown << line(lines[i]);
    shown << ErrorBoxOmissionMark;
    for (std::size_t i = lines.size() - ErrorBoxKeptLines; i < lines.size(); ++i)
        shown << line(lines[i]);
    return shown.join(u'\n');
}
