/*
 * Joins a block of cell texts into one string, as tabbed lines or as an HTML table. Both forms
 * pass each text through CellValue, so they hold the same values. Only the HTML form escapes them
 * afterwards; the plain text carries them as they are.
 */
#include "copied_cells.h"

#include "measurement_table.h"

namespace lab5 {

namespace {

std::string HtmlEscaped(std::string_view text)
{
    std::string escaped;
    // Going byte by byte suits UTF-8: every byte of a multi-byte character is 0x80 or above, so
    // none is mistaken for one of the four markup characters.
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace

std::string CellsAsPlainText(const CellRows& rows)
{
    std::string text;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Separators come before every item but the first, so empty cells keep their columns: "",
        // "  5", "" becomes tab, 5, tab.
        if (row > 0)
            text += '\n';
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (column > 0)
                text += '\t';
            text += CellValue(rows[row][column]);
        }
    }
    return text;
}

std::string CellsAsHtml(const CellRows& rows)
{
    // The charset declaration lets office programs read the Cyrillic texts
    // whatever their own default encoding.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>";
    for (const auto& row : rows) {
        html += "<tr>";
        for (const std::string& text : row)
            html += "<td>" + HtmlEscaped(CellValue(text)) + "</td>";
        html += "</tr>";
    }
    html += "</table></body></html>";
    return html;
}

}  // namespace lab5
