#pragma once
// The table that the first press of the Enter button with an entry produces
// after a fresh start of the program, or after the presses that failed
// before it.
#include "measurement_table.h"
#include "number_format.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

// One text per trial.
using TrialCells = std::array<std::string, TrialCount>;

struct AnswerKey {
    std::string entry;
    bool failed = false;
    std::string error;  // the message the error box shows, when failed
    // cells[row][trial - 1], exactly as the table shows them.
    std::array<TrialCells, TableRows> cells;
    // Per trial, the refractive index d / (h2 - h1) that a student computes
    // from the printed readings, to three decimals; empty where undefined.
    TrialCells indices;
};

// The label of the indices' row wherever a key is laid out for people.
inline constexpr std::string_view IndexLabel = "n = d / (h2 - h1)";

// A key laid out for people has a line per table row, the trial numbers
// unlabelled and the others with the program's row labels, then the indices.
inline constexpr int KeyLines = TableRows + 1;
inline constexpr std::array<std::string_view, KeyLines> KeyLineLabels = [] {
    std::array<std::string_view, KeyLines> labels{};
    for (int row = 1; row < TableRows; ++row)
        labels[row] = RowLabels[row - 1];
    labels[TableRows] = IndexLabel;
    return labels;
}();

inline const TrialCells& KeyLineCells(const AnswerKey& key, int line)
{
    return line < TableRows ? key.cells[line] : key.indices;
}

// Numbers are read and written with format. The presses with the texts in
// failedBefore run first and fail, as they did in the student's program
// before the entry was typed.
AnswerKey MakeAnswerKey(std::string_view entry, const NumberFormat& format,
                        const std::vector<std::string>& failedBefore = {});

}  // namespace lab5
