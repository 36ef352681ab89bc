#pragma once
// What a string grid puts on the clipboard when cells are copied: a block of
// cell texts, row by row, as plain text for spreadsheets and editors and as
// an HTML table for programs that paste rich text. Each cell is its value
// (lab5::CellValue, without the leading spaces that only shift it within its
// cell), so that a spreadsheet takes "   37.04" as the number 37.04.
#include <string>
#include <vector>

namespace lab5 {

// Rows of cell texts in UTF-8, each row as long as the others.
using CellRows = std::vector<std::vector<std::string>>;

// Cells separated by tabs, rows by line feeds, no line feed after the last row.
std::string CellsAsPlainText(const CellRows& rows);
// A whole HTML document holding the table in its body.
std::string CellsAsHtml(const CellRows& rows);

}  // namespace lab5
