#include "program_state.h"

#include "decimal_separator.h"

#include <optional>

using namespace lab5;

namespace {

struct ProgramState {
    RandomSequence sequence;
    NumberFormat format;
};

// Empty until the application starts it, so that nothing is read from the
// system during static initialisation.
std::optional<ProgramState> state;

}  // namespace

void StartProgramState()
{
    state.emplace(ProgramState{RandomSequence(), NumberFormat{UserDecimalSeparator()}});
}

RandomSequence& ProgramRandomSequence()
{
    return state.value().sequence;
}

NumberFormat& ProgramNumberFormat()
{
    return state.value().format;
}

void RefreshDecimalSeparator()
{
    if (state)
        state->format.decimalSeparator = UserDecimalSeparator();
}
