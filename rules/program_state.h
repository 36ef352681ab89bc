#pragma once
// What the program keeps once per run, as its language run-time did: the one
// pseudo-random sequence and the decimal separator of the user's regional
// settings. The application starts them before it creates any window and
// refreshes the separator when the settings change; the entry window's
// button reads both. All of it on the user-interface thread. The answer key,
// the tests and the tools make their own sequence and format.
#include "number_format.h"
#include "random_sequence.h"

// Seeds the sequence and reads the separator: the state of a fresh start.
void StartProgramState();

// The program's sequence and separator, as StartProgramState last made them;
// std::bad_optional_access before the first start.
lab5::RandomSequence& ProgramRandomSequence();
lab5::NumberFormat& ProgramNumberFormat();

// Re-reads the separator from the user's regional settings; nothing to do
// before the start, which reads it.
void RefreshDecimalSeparator();
