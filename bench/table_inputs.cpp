#include "table_inputs.h"

#include "hardware_oracle.h"
#include "trial_generator.h"

#include <cstdio>
#include <cstdlib>

using namespace lab5;

namespace {

// The refractive indices n' of the table.
const Extended IndexValues[] = {Extended(15) / 10, Extended(151) / 100, Extended(16) / 10, Extended(161) / 100};

TableInputs Build()
{
    TableInputs inputs;
    for (int entry = 0; entry <= 99; ++entry) {
        char text[3];
        std::snprintf(text, sizeof text, "%02d", entry);
        inputs.texts.emplace_back(text);
        inputs.integers.push_back(entry);
        RandomSequence sequence;
        double d = 0;
        GenerateTrials(text, sequence, InputFormat, [&](int column, int row, const std::string& cell) {
            if (row == 0)
                return;
            inputs.texts.push_back(cell.substr(3));
            const double value = std::strtod(cell.c_str(), nullptr);
            if (row == 1)
                d = value;
            if (row < 3) {
                inputs.generalValues.push_back(value);
            } else {
                // h2 as the table computes it, d / n' + h1, with all 64 bits of
                // the significand: its two-decimal text read back would give the
                // C library's fixed-point printing an unrealistically short job.
                const Extended h1 = inputs.generalValues.back();
                inputs.fixedValues.push_back(Extended(d) / IndexValues[column % 4] + h1);
            }
        });
    }
    for (const Extended value : inputs.generalValues)
        inputs.generalLongDoubles.push_back(oracle::ToHardware(value));
    for (const Extended value : inputs.fixedValues)
        inputs.fixedLongDoubles.push_back(oracle::ToHardware(value));
    return inputs;
}

}  // namespace

const TableInputs& Inputs()
{
    static const TableInputs inputs = Build();
    return inputs;
}
