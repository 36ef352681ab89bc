#pragma once
// Writing numbers as the measurement table shows them.
#include "extended.h"
#include "number_format.h"

#include <cstdint>
#include <string>

namespace lab5 {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits.
std::string FloatToStr(Extended value, const NumberFormat& format);

// Precision is the number of significant digits (clamped to 2..18); digits is
// the number of decimals of ffFixed (0..18). Only ffGeneral and ffFixed are
// used by the program; the other formats write as ffGeneral.
std::string FloatToStrF(Extended value, TFloatFormat floatFormat, int precision, int digits,
                        const NumberFormat& format);

std::string IntToStr(std::int32_t value);

}  // namespace lab5
