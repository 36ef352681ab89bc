/*
 * Converts a block of cell texts to UTF-8 rows, has them formatted as plain text and as HTML, and
 * offers both in one MIME object that the caller owns.
 */
#include "grid_clipboard.h"

#include "copied_cells.h"

#include <QMimeData>

namespace {

lab5::CellRows Rows(const CellBlock& block)
{
    lab5::CellRows rows;
    for (const QStringList& row : block) {
        // The reference is used only until the next row is added, which may move the rows.
        std::vector<std::string>& texts = rows.emplace_back();
        for (const QString& text : row)
            texts.push_back(text.toStdString());
    }
    return rows;
}

}  // namespace

QString BlockAsPlainText(const CellBlock& block)
{
    return QString::fromStdString(lab5::CellsAsPlainText(Rows(block)));
}

QString BlockAsHtml(const CellBlock& block)
{
    return QString::fromStdString(lab5::CellsAsHtml(Rows(block)));
}

std::unique_ptr<QMimeData> BlockAsMimeData(const CellBlock& block)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(BlockAsPlainText(block));
    data->setHtml(BlockAsHtml(block));
    return data;
}
