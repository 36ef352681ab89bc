// GenerateTrials side by side with the C library reading and writing the
// same tables: strtold for the entry and snprintf for the twenty cells, from
// the values the table holds. The C library's side leaves out the draws and
// the arithmetic, so it is the cheaper side of the comparison.
#include "table_inputs.h"
#include "trial_generator.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace lab5;

namespace {

// Table inputs hold, for each entry 00 to 99, its text and its fifteen value
// texts, ten d and h1 values and five h2 values.
constexpr std::size_t Entries = 100;
constexpr std::size_t TextsPerEntry = 1 + 3 * TrialCount;

std::array<std::array<std::string, 4>, TrialCount + 1> table;
const WriteCell StoreCell = [](int column, int row, const std::string& text) { table[column][row] = text; };

std::string Print(const char* prefix, const char* format, auto value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    return prefix + std::string(buffer, static_cast<std::size_t>(length));
}

// The entry's table as the C library reads and writes it: the trial numbers
// with "%d", d and h1 with "%.15Lg", h2 with "%.2Lf", each into its cell.
void WriteTableLibc(std::size_t entry, const WriteCell& writeCell)
{
    const TableInputs& inputs = Inputs();
    benchmark::DoNotOptimize(std::strtold(inputs.texts[entry * TextsPerEntry].c_str(), nullptr));
    for (int trial = 1; trial <= TrialCount; ++trial) {
        const std::size_t at = entry * TrialCount + static_cast<std::size_t>(trial - 1);
        writeCell(trial, 0, Print("     ", "%d", trial));
        writeCell(trial, 1, Print("   ", "%.15Lg", inputs.generalLongDoubles[2 * at]));
        writeCell(trial, 2, Print("   ", "%.15Lg", inputs.generalLongDoubles[2 * at + 1]));
        writeCell(trial, 3, Print("   ", "%.2Lf", inputs.fixedLongDoubles[at]));
    }
}

// Each entry's table as the first press after a start gives it.
void GenerateTrialsLab5Bench(benchmark::State& state)
{
    const TableInputs& inputs = Inputs();
    for (auto _ : state) {
        for (std::size_t entry = 0; entry < Entries; ++entry) {
            RandomSequence sequence;
            GenerateTrials(inputs.texts[entry * TextsPerEntry], sequence, InputFormat, StoreCell);
        }
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}

void GenerateTrialsLibcBench(benchmark::State& state)
{
    Inputs();
    for (auto _ : state)
        for (std::size_t entry = 0; entry < Entries; ++entry)
            WriteTableLibc(entry, StoreCell);
    state.SetItemsProcessed(state.iterations() * Entries);
}

BENCHMARK(GenerateTrialsLab5Bench)->Name("GenerateTrials/lab5");
BENCHMARK(GenerateTrialsLibcBench)->Name("GenerateTrials/libc");

}  // namespace
