#pragma once

namespace lab5 {
// What number texts depend on besides the value: the decimal separator, one
// character used in reading and in writing. No thousands separator is ever
// written or accepted.
struct NumberFormat {
    char decimalSeparator = '.';
};

}  // namespace lab5
