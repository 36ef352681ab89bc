#pragma once
// The measurement table's shape, its row labels, column widths and the
// leading spaces of its cell texts: one definition for the lab-work window,
// the trial generator and the answer key, so that all show the same table.
#include <array>
#include <string>
#include <string_view>

namespace lab5 {

inline constexpr int TrialCount = 5;
// Column 0 holds the row labels, columns 1 to TrialCount the trials.
inline constexpr int TableColumns = 1 + TrialCount;
// Row 0 holds the trial numbers, rows 1 to 3 d, h1 and h2.
inline constexpr int TableRows = 4;

// Column widths in pixels: the labels' column, then each trial's.
inline constexpr int LabelColumnWidth = 190;
inline constexpr int TrialColumnWidth = 55;

// Labels of rows 1 to 3 in column 0; row 0's label cell stays empty.
inline constexpr std::array<std::string_view, TableRows - 1> RowLabels = {
    "ТОЛЩИНА ПЛАСТИНЫ, (мм)",
    "ВЕРХ.МЕТКА, h1 (мм)",
    "НИЖН. МЕТКА, h2 (мм)",
};

// What the lab-work window's creation handler writes, in this order: the
// row labels into column 0, then the column widths, into any grid with
// Cells[column][row] and ColWidths[column] (each edition's StringGrid1).
template<class Grid>
void LabelMeasurementTable(Grid& grid)
{
    for (int row = 1; row < TableRows; ++row)
        grid.Cells[0][row] = std::string(RowLabels[row - 1]);
    grid.ColWidths[0] = LabelColumnWidth;
    for (int column = 1; column <= TrialCount; ++column)
        grid.ColWidths[column] = TrialColumnWidth;
}

// The cells' texts start with spaces, which shift them to the right within
// their cells: the trial numbers' more than the values'. A copy of cells
// leaves them out, as they are no part of the numbers.
inline constexpr std::string_view TrialNumberPrefix = "     ";
inline constexpr std::string_view ValuePrefix = "   ";

// A cell's text without its leading spaces, as a copy or a key lays it out.
constexpr std::string_view CellValue(std::string_view cell)
{
    const auto first = cell.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : cell.substr(first);
}

}  // namespace lab5
