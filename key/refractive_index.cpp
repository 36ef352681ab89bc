/*
 * Divides d by h2 - h1, each read from its text: 37.04 / (28.41 - 3.72) gives 1.500.
 */
#include "refractive_index.h"

#include "checked_float.h"
#include "number_reading.h"
#include "number_writing.h"

std::string RefractiveIndexText(const std::string& d, const std::string& h1, const std::string& h2) {
    const Extended difference = Checked(StrToFloat(h2) - StrToFloat(h1));
    // Equal readings would divide by zero; they give an empty text.
    if (difference == 0) return {};
    return FloatToStrF(CheckedDivide(StrToFloat(d), difference), ffFixed, 15, 3);
}
