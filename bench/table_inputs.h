#pragma once
// Inputs for the benchmarks as the measurement table meets them: the entries
// 00 to 99 and the values of their tables, with "." as the separator so that
// the C library reads and writes the same texts.
#include <cstdint>
#include <string>
#include <vector>

#include "extended.h"

struct TableInputs {
    std::vector<std::string> texts;     // the entries and the d, h1 and h2 texts
    std::vector<Extended> generalValues;  // d and h1: doubles widened
    std::vector<Extended> fixedValues;    // h2: extended values of full precision
    std::vector<std::int32_t> integers;   // the entries as numbers
};

// Built once, by generating the tables of all hundred entries.
const TableInputs& Inputs();
