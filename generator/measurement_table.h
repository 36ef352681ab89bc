#pragma once
// The measurement table's shape and its row labels, shared by the lab-work
// window and the answer key so that both show the same table.
#include <array>
#include <string_view>

inline constexpr int TableColumns = 6;  // labels, then trials 1 to 5
inline constexpr int TableRows = 4;     // trial numbers, then d, h1, h2

// Column widths in pixels: the labels' column, then each trial's.
inline constexpr int LabelColumnWidth = 190;
inline constexpr int TrialColumnWidth = 55;

// Labels of rows 1 to 3 in column 0; row 0's label cell stays empty.
inline constexpr std::array<std::string_view, 3> RowLabels = {
    "ТОЛЩИНА ПЛАСТИНЫ, (мм)",
    "ВЕРХ.МЕТКА, h1 (мм)",
    "НИЖН. МЕТКА, h2 (мм)",
};
