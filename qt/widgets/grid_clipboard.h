#pragma once
// What a string grid puts on the clipboard when cells are copied, as
// copied_cells.h makes it, in Qt's strings and as MIME data.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QMimeData;

// Rows of cell texts, each row as long as the others.
using CellBlock = QList<QStringList>;

// Cells separated by tabs, rows by line feeds, no line feed after the last row.
QString BlockAsPlainText(const CellBlock& block);
QString BlockAsHtml(const CellBlock& block);
// Both forms, as text/plain and text/html.
std::unique_ptr<QMimeData> BlockAsMimeData(const CellBlock& block);
