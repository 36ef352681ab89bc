/*
 * Drops line breaks from edited text and accepts whatever is left.
 */
#include "line_break_removal.h"

#include "line_breaks.h"

#include <QStringView>
#include <algorithm>

namespace {

bool IsLineBreak(QChar character)
{
    return lab5::IsLineBreak(character.unicode());
}

}  // namespace

QValidator::State LineBreakRemoval::validate(QString& text, int& cursor) const
{
    if (std::none_of(text.cbegin(), text.cend(), IsLineBreak))
        return Acceptable;
    const QStringView before = QStringView(text).first(std::min<qsizetype>(cursor, text.size()));
    // The breaks are counted before any is removed, while the cursor still refers to the old text:
    // in "a\nb" a cursor of 2 becomes 1.
    cursor -= static_cast<int>(std::count_if(before.begin(), before.end(), IsLineBreak));
    text.removeIf(IsLineBreak);
    return Acceptable;
}
