#pragma once
// Inputs for the benchmarks as the measurement table meets them: the entries
// 00 to 99 and the values of their tables, with "." as the separator so that
// the C library reads and writes the same texts. The C library's side takes
// the same values as x87 long doubles, so the benchmarks need the x87.
#include "extended.h"
#include "number_format.h"

#include <cstdint>
#include <string>
#include <vector>

struct TableInputs {
    std::vector<std::string> texts;                                 // the entries and the d, h1 and h2 texts
    std::vector<lab5::Extended> generalValues;                      // d and h1: doubles widened
    std::vector<lab5::Extended> fixedValues;                        // h2: extended values of full precision
    std::vector<long double> generalLongDoubles, fixedLongDoubles;  // the same values
    std::vector<std::int32_t> integers;                             // the entries as numbers
};

inline const lab5::NumberFormat InputFormat{'.'};

// Built once, by generating the tables of all hundred entries.
const TableInputs& Inputs();
