#pragma once
// The decimal separator of the user's regional settings, read from the
// operating system: "." when the settings cannot be read or give anything
// but one byte.
char UserDecimalSeparator();
