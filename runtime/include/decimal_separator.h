#pragma once
// The decimal separator of the user's regional settings, and the rule every
// separator of the program's number texts keeps.
#include <optional>
#include <string>

namespace lab5 {

// Whether c can stand as the separator in a number's text: a printable ASCII
// character other than a space, a digit, a sign or E. Any other would make
// the texts read back as other numbers (a digit, a sign, an exponent letter),
// split a table's lines and fields (a space or a control character) or be
// no valid UTF-8 on its own (a byte beyond ASCII).
bool IsDecimalSeparator(char c);

// The separator's text as the operating system's settings give it, in their
// character set (on Windows, the ANSI code page): nothing when they cannot
// be read.
std::optional<std::string> RegionalDecimalSeparatorText();

// The separator as the operating system's settings give it: nothing when
// they cannot be read or give anything but one byte.
std::optional<char> RegionalDecimalSeparator();

// The separator a setting gives the program: the setting's where it can
// stand in a number's text, "." otherwise (also where there is none).
char UsableDecimalSeparator(std::optional<char> setting);

// The separator the program uses: UsableDecimalSeparator of the regional one.
char UserDecimalSeparator();

}  // namespace lab5
