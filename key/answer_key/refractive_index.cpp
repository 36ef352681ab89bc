/*
 * Reads the printed texts back as numbers and computes from those; equal h1 and h2 return an empty
 * text before the division is reached.
 */
#include "refractive_index.h"

#include "checked_float.h"
#include "number_reading.h"
#include "number_writing.h"

namespace lab5 {

std::string RefractiveIndexText(const std::string& d, const std::string& h1, const std::string& h2,
                                const NumberFormat& format)
{
    const Extended difference = Checked(StrToFloat(h2, format) - StrToFloat(h1, format));
    if (difference == 0)
        return {};
    return FloatToStrF(CheckedDivide(StrToFloat(d, format), difference), ffFixed, 15, 3, format);
}

}  // namespace lab5
