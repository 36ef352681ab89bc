#pragma once
// The decimal separator of the user's regional settings: one process-wide
// character used by every number text conversion, in reading and in writing.
// It is "." when the settings cannot be read or give anything but one byte.

char DecimalSeparator();

// Re-reads the setting from the user's regional settings.
void RefreshDecimalSeparator();

// Sets the separator for the rest of the process (the answer key's
// --separator and the tests use it).
void SetDecimalSeparator(char separator);
