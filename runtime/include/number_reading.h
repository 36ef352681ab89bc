#pragma once
// Reading a number typed by the student.
#include "extended.h"
#include "number_format.h"

#include <string_view>

namespace lab5 {

// Reads text as an extended real with the format's decimal separator: spaces
// around it, an optional sign, digits with at most one separator, an
// optional exponent after "E" or "e". Raises EConvertError with the message
// "'<text>' is not a valid floating point value" when the text is not such a
// number or does not fit the extended range.
Extended StrToFloat(std::string_view text, const NumberFormat& format);

// The same reading; false instead of the error.
bool TryReadNumber(std::string_view text, const NumberFormat& format, Extended& value);

}  // namespace lab5
