// The number conversions side by side with their nearest C library
// counterparts, each pair over the same inputs: one iteration converts all of
// them. Names are "<conversion>/lab5" and "<conversion>/libc"; ratios.py
// divides the second time by the first.
#include "number_reading.h"
#include "number_writing.h"
#include "table_inputs.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace lab5;

namespace {

void StrToFloatLab5(benchmark::State& state)
{
    // The first call to Inputs() builds all the tables, so it stays ahead of the timed loop.
    const auto& texts = Inputs().texts;
    // DoNotOptimize keeps the compiler from dropping a conversion whose result nobody reads.
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(StrToFloat(text, InputFormat));
    // One iteration counts as one item per text, so the reported rate is conversions per second,
    // not passes over the list.
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void StrToFloatLibc(benchmark::State& state)
{
    const auto& texts = Inputs().texts;
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void FloatToStrLab5(benchmark::State& state)
{
    // The d and h1 values, two for each table row: doubles widened to Extended.
    const auto& values = Inputs().generalValues;
    for (auto _ : state)
        for (const Extended value : values)
            benchmark::DoNotOptimize(FloatToStr(value, InputFormat));
    state.SetItemsProcessed(state.iterations() * values.size());
}

// Into a std::string as FloatToStr returns, so that both pay for the result.
template<typename T>
std::string Print(const char* format, T value)
{
    char buffer[64];
    // snprintf returns the length the whole text needs, even if it had to cut it, so format and
    // value must give at most 63 characters. "%.15Lg" stays well below that, and the h2 values
    // under "%.2Lf" are small.
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

void FloatToStrLibc(benchmark::State& state)
{
    // Already converted to long double when the inputs were built, so the loop times printing
    // alone.
    const auto& values = Inputs().generalLongDoubles;
    for (auto _ : state)
        for (const long double value : values)
            benchmark::DoNotOptimize(Print("%.15Lg", value));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void FloatToStrFFixedLab5(benchmark::State& state)
{
    // The h2 values keep full significands, so rounding to two decimals has real digits to
    // discard: 12.3456 gives "12.35".
    const auto& values = Inputs().fixedValues;
    for (auto _ : state)
        for (const Extended value : values)
            benchmark::DoNotOptimize(FloatToStrF(value, ffFixed, 5, 2, InputFormat));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void FloatToStrFFixedLibc(benchmark::State& state)
{
    const auto& values = Inputs().fixedLongDoubles;
    for (auto _ : state)
        for (const long double value : values)
            benchmark::DoNotOptimize(Print("%.2Lf", value));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void IntToStrLab5(benchmark::State& state)
{
    // The entries 0 to 99, so each result has one or two digits and the fixed cost of a call
    // weighs heavily.
    const auto& integers = Inputs().integers;
    for (auto _ : state)
        for (const std::int32_t value : integers)
            benchmark::DoNotOptimize(IntToStr(value));
    state.SetItemsProcessed(state.iterations() * integers.size());
}

void IntToStrLibc(benchmark::State& state)
{
    const auto& integers = Inputs().integers;
    for (auto _ : state)
        for (const std::int32_t value : integers)
            benchmark::DoNotOptimize(Print("%d", value));
    state.SetItemsProcessed(state.iterations() * integers.size());
}

// Both names of a pair share the part before the slash, which tells which two times belong
// together.
BENCHMARK(StrToFloatLab5)->Name("StrToFloat/lab5");
BENCHMARK(StrToFloatLibc)->Name("StrToFloat/libc");
BENCHMARK(FloatToStrLab5)->Name("FloatToStr/lab5");
BENCHMARK(FloatToStrLibc)->Name("FloatToStr/libc");
BENCHMARK(FloatToStrFFixedLab5)->Name("FloatToStrF_fixed_5_2/lab5");
BENCHMARK(FloatToStrFFixedLibc)->Name("FloatToStrF_fixed_5_2/libc");
BENCHMARK(IntToStrLab5)->Name("IntToStr/lab5");
BENCHMARK(IntToStrLibc)->Name("IntToStr/libc");

}  // namespace
