#include "table_inputs.h"

#include <cstdio>
#include <cstdlib>

#include "decimal_separator.h"
#include "random_sequence.h"
#include "trial_generator.h"

namespace {

// The refractive indices n' of the table.
constexpr Extended IndexValues[] = {1.5L, 1.51L, 1.6L, 1.61L};

TableInputs Build() {
    SetDecimalSeparator('.');
    TableInputs inputs;
    for (int entry = 0; entry <= 99; ++entry) {
        char text[3];
        std::snprintf(text, sizeof text, "%02d", entry);
        inputs.texts.emplace_back(text);
        inputs.integers.push_back(entry);
        ResetRandomToStartup();
        double d = 0;
        GenerateTrials(text, [&](int column, int row, const std::string& cell) {
            if (row == 0) return;
            inputs.texts.push_back(cell.substr(3));
            const double value = std::strtod(cell.c_str(), nullptr);
            if (row == 1) d = value;
            if (row < 3) {
                inputs.generalValues.push_back(value);
            } else {
                // h2 as the table computes it, d / n' + h1, with all 64 bits of
                // the significand: its two-decimal text read back would give the
                // C library's fixed-point printing an unrealistically short job.
                const double h1 = inputs.generalValues.back();
                inputs.fixedValues.push_back(d / IndexValues[column % 4] + h1);
            }
        });
    }
    return inputs;
}

}  // namespace

const TableInputs& Inputs() {
    static const TableInputs inputs = Build();
    return inputs;
}
