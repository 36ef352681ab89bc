#pragma once
// The run-time state the program keeps once per process, as its language
// run-time always did: the one pseudo-random sequence, seeded at start-up,
// and the decimal separator setting, read at start-up from the user's
// regional settings and re-read when they change. Both are set up before
// any window exists. Only the windows use them, on the user-interface
// thread; the answer key, the tests and the tools make their own sequence
// and format.
#include "extended.h"
#include "number_format.h"
#include "random_sequence.h"

#include <string_view>

RandomSequence& ProgramRandomSequence();
NumberFormat& ProgramNumberFormat();

int NextRandom();
char DecimalSeparator();

// Re-reads the separator from the user's regional settings.
void RefreshDecimalSeparator();

// Reads text with the program's separator.
Extended StrToFloat(std::string_view text);
