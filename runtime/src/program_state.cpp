/*
 * Holds the one random sequence and number format the program shares; the accessors hand out
 * references, so a separator changed through them applies to the next StrToFloat without a format
 * argument.
 */
#include "program_state.h"

#include "decimal_separator.h"
#include "number_reading.h"

namespace {

// Set up during static initialisation, before main and so before any window.
RandomSequence programSequence;
NumberFormat programFormat{UserDecimalSeparator()};

}  // namespace

RandomSequence& ProgramRandomSequence()
{
    return programSequence;
}

NumberFormat& ProgramNumberFormat()
{
    return programFormat;
}

int NextRandom()
{
    return programSequence.NextRandom();
}

char DecimalSeparator()
{
    return programFormat.decimalSeparator;
}

void RefreshDecimalSeparator()
{
    // Overwrites any separator set through ProgramNumberFormat().
    programFormat.decimalSeparator = UserDecimalSeparator();
}

Extended StrToFloat(std::string_view text)
{
    return StrToFloat(text, programFormat);
}
