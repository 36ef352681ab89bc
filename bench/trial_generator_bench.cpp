// GenerateTrials side by side with the same twenty cells made by the C
// library: strtold for the entry, snprintf for the texts, the same draws and
// arithmetic, and the same WriteCell storing into a fixed table.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table_inputs.h"
#include "trial_generator.h"

namespace {

// The entry box's texts: linear and square branch, a fraction, a negative.
const std::array<const char*, 6> Entries = {"37", "5", "0", "99", "7.5", "-3"};

std::array<std::array<std::string, 4>, TrialCount + 1> table;
const WriteCell StoreCell = [](int column, int row, const std::string& text) { table[column][row] = text; };

std::string Print(const char* prefix, const char* format, auto value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    return prefix + std::string(buffer, static_cast<std::size_t>(length));
}

void GenerateTrialsLibc(const char* text, RandomSequence& sequence, const WriteCell& writeCell) {
    for (int trial = 1; trial <= TrialCount; ++trial) {
        writeCell(trial, 0, Print("     ", "%d", trial));
        const long double x = std::strtold(text, nullptr);
        const long double base = x > 5.0f ? x : static_cast<long double>(static_cast<double>(x)) * static_cast<double>(x);
        const double d = static_cast<double>(base + static_cast<long double>(sequence.NextRandom() % 9) * 0.01);
        writeCell(trial, 1, Print("   ", "%.15Lg", static_cast<long double>(d)));
        const double h1 = static_cast<double>(x * static_cast<long double>(0.1) + static_cast<long double>(sequence.NextRandom() % 9) * 0.01);
        writeCell(trial, 2, Print("   ", "%.15Lg", static_cast<long double>(h1)));
        const long double n = static_cast<long double>(sequence.NextRandom() % 2) * 0.1 + 1.5f;
        const long double h2 = d / (static_cast<long double>(sequence.NextRandom() % 2) * 0.01 + n) + h1;
        writeCell(trial, 3, Print("   ", "%.2Lf", h2));
    }
}

void GenerateTrialsLab5Bench(benchmark::State& state) {
    RandomSequence sequence;
    for (auto _ : state)
        for (const char* entry : Entries) GenerateTrials(entry, sequence, InputFormat, StoreCell);
    state.SetItemsProcessed(state.iterations() * Entries.size());
}

void GenerateTrialsLibcBench(benchmark::State& state) {
    RandomSequence sequence;
    for (auto _ : state)
        for (const char* entry : Entries) GenerateTrialsLibc(entry, sequence, StoreCell);
    state.SetItemsProcessed(state.iterations() * Entries.size());
}

BENCHMARK(GenerateTrialsLab5Bench)->Name("GenerateTrials/lab5");
BENCHMARK(GenerateTrialsLibcBench)->Name("GenerateTrials/libc");

}  // namespace
