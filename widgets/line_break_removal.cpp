/*
 * Strips line breaks in place and accepts the result.
 */
#include "line_break_removal.h"

#include <QStringView>
#include <algorithm>

namespace {

bool IsLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r';
}

}  // namespace

QValidator::State LineBreakRemoval::validate(QString& text, int& cursor) const
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return Acceptable;
    const QStringView before = QStringView(text).first(std::min<qsizetype>(cursor, text.size()));
    // Counted before the removal: for "a\r\nb" with the cursor at 3, two breaks precede it and it
    // moves to 1.
    cursor -= static_cast<int>(std::count_if(before.begin(), before.end(), IsLineBreak));
    text.removeIf(IsLineBreak);
    return Acceptable;
}
