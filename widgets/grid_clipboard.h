#pragma once
// What a string grid puts on the clipboard when cells are copied: a block of
// cell texts, row by row, as plain text for spreadsheets and editors and as
// an HTML table for programs that paste rich text. Leading spaces, which only
// shift a text to the right within its cell, are dropped, so that a
// spreadsheet takes "   37.04" as the number 37.04.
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
