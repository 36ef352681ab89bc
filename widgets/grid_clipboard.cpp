/*
 * Turns a block of cell texts into clipboard data in two forms, plain text and an HTML table. Both
 * trim each text the same way, so a paste gives the same values whichever form the receiving
 * program picks.
 */
#include "grid_clipboard.h"

#include <QMimeData>

namespace {

QString WithoutLeadingSpaces(const QString& text)
{
    qsizetype start = 0;
    // Only leading spaces go: "  a b " becomes "a b ". A text of spaces alone becomes empty but
    // still fills its cell, so the columns stay aligned.
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

}  // namespace

QString BlockAsPlainText(const CellBlock& block)
{
    QStringList rows;
    for (const QStringList& row : block) {
        QStringList cells;
        for (const QString& text : row)
            cells.append(WithoutLeadingSpaces(text));
        rows.append(cells.join(u'\t'));
    }
    return rows.join(u'\n');
}

QString BlockAsHtml(const CellBlock& block)
{
    // The charset declaration lets office programs read the Cyrillic texts
    // whatever their own default encoding.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const QStringList& row : block) {
        html += QStringLiteral("<tr>");
        // Escaping keeps a text such as "a<b" from being read as markup.
        for (const QString& text : row)
            html += QStringLiteral("<td>") + WithoutLeadingSpaces(text).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

std::unique_ptr<QMimeData> BlockAsMimeData(const CellBlock& block)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(BlockAsPlainText(block));
    data->setHtml(BlockAsHtml(block));
    return data;
}
