#pragma once
// Turns the entered text into the five trials of the measurement table.
#include "measurement_table.h"
#include "number_format.h"
#include "random_sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace lab5 {

// Sets Cells[column][row] of the measurement table.
using WriteCell = std::function<void(int column, int row, const std::string& text)>;

// Writes, for trials 1 to TrialCount in turn, the trial number (row 0), the plate
// thickness d (row 1), the upper-mark reading h1 (row 2) and the lower-mark
// reading h2 (row 3) into the trial's column, drawing the offsets from
// sequence and reading and writing numbers with format. On an error the
// cells written so far keep their texts and the error passes to the caller.
void GenerateTrials(std::string_view text, RandomSequence& sequence, const NumberFormat& format,
                    const WriteCell& writeCell);

}  // namespace lab5
