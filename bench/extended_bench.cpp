// Extended side by side with the x87 FPU, one operation at a time over the
// same operands: the values of the hundred tables paired with each other.
// Names are "<operation>/Extended" and "<operation>/x87"; ratios.py divides
// the first time by the second.
#include "hardware_oracle.h"
#include "table_inputs.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <vector>

using namespace lab5;

namespace {

struct Operands {
    std::vector<Extended> a, b;
    std::vector<long double> x, y;
};

// Every table value against the h2 values in turn: magnitudes from 0 to
// about 100, full and short significands mixed.
const Operands& Pairs()
{
    static const Operands operands = [] {
        Operands o;
        const TableInputs& inputs = Inputs();
        for (std::size_t i = 0; i < inputs.generalValues.size(); ++i) {
            const Extended b = inputs.fixedValues[i % inputs.fixedValues.size()];
            o.a.push_back(inputs.generalValues[i]);
            o.b.push_back(b);
            o.x.push_back(oracle::ToHardware(inputs.generalValues[i]));
            o.y.push_back(oracle::ToHardware(b));
        }
        return o;
    }();
    return operands;
}

// Applies operation to every pair of operands, side by side in a and b.
template<typename Value, typename Operation>
void OverPairs(benchmark::State& state, const std::vector<Value>& a, const std::vector<Value>& b, Operation operation)
{
    for (auto _ : state)
        for (std::size_t i = 0; i < a.size(); ++i)
            benchmark::DoNotOptimize(operation(a[i], b[i]));
    state.SetItemsProcessed(state.iterations() * a.size());
}

template<typename Operation>
void InSoftware(benchmark::State& state, Operation operation)
{
    OverPairs(state, Pairs().a, Pairs().b, operation);
}

template<typename Operation>
void OnHardware(benchmark::State& state, Operation operation)
{
    OverPairs(state, Pairs().x, Pairs().y, operation);
}

void AddExtended(benchmark::State& state)
{
    InSoftware(state, [](Extended a, Extended b) { return a + b; });
}
void AddX87(benchmark::State& state)
{
    OnHardware(state, [](long double a, long double b) { return a + b; });
}
void MultiplyExtended(benchmark::State& state)
{
    InSoftware(state, [](Extended a, Extended b) { return a * b; });
}
void MultiplyX87(benchmark::State& state)
{
    OnHardware(state, [](long double a, long double b) { return a * b; });
}
void DivideExtended(benchmark::State& state)
{
    InSoftware(state, [](Extended a, Extended b) { return a / b; });
}
void DivideX87(benchmark::State& state)
{
    OnHardware(state, [](long double a, long double b) { return a / b; });
}
void ToDoubleExtended(benchmark::State& state)
{
    InSoftware(state, [](Extended, Extended b) { return b.ToDouble(); });
}
void ToDoubleX87(benchmark::State& state)
{
    OnHardware(state, [](long double, long double b) { return static_cast<double>(b); });
}

BENCHMARK(AddExtended)->Name("add/Extended");
BENCHMARK(AddX87)->Name("add/x87");
BENCHMARK(MultiplyExtended)->Name("multiply/Extended");
BENCHMARK(MultiplyX87)->Name("multiply/x87");
BENCHMARK(DivideExtended)->Name("divide/Extended");
BENCHMARK(DivideX87)->Name("divide/x87");
BENCHMARK(ToDoubleExtended)->Name("to_double/Extended");
BENCHMARK(ToDoubleX87)->Name("to_double/x87");

}  // namespace
