#pragma once
// The refractive index a student computes from the three printed readings of
// a trial: n = d / (h2 - h1), written with three decimals.
#include "number_format.h"

#include <string>

namespace lab5 {

// Empty when the readings give no index (h2 equal to h1).
std::string RefractiveIndexText(const std::string& d, const std::string& h1, const std::string& h2,
                                const NumberFormat& format);

}  // namespace lab5
