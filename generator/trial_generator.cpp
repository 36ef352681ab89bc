#include "trial_generator.h"

#include "checked_float.h"
#include "number_reading.h"
#include "number_writing.h"

#include <cmath>

namespace lab5 {

namespace {

// The constants have the precision the values were always computed with:
// the doubles nearest to 0.01 and 0.1, a single-precision threshold and base.
constexpr float BranchThreshold = 5.0f;
constexpr double OffsetStep = 0.01;
constexpr double H1Factor = 0.1;
constexpr float IndexBase = 1.5f;
constexpr double IndexStep = 0.1;

int DrawOffset(RandomSequence& sequence, int range)
{
    return sequence.NextRandom() % range;
}

// x squared the way the table has always squared small entries: x is first
// stored as a double, and a zero or subnormal double squares to +0.
Extended Square(Extended x)
{
    const double stored = ToDouble(x);
    if (std::fpclassify(stored) == FP_ZERO || std::fpclassify(stored) == FP_SUBNORMAL)
        return 0;
    return Checked(Extended(stored) * stored);
}

double PlateThickness(RandomSequence& sequence, Extended x)
{
    const Extended base = x > BranchThreshold ? x : Square(x);
    const int k1 = DrawOffset(sequence, 9);
    return ToDouble(Checked(base + static_cast<Extended>(k1) * OffsetStep));
}

double UpperMark(RandomSequence& sequence, Extended x)
{
    const Extended t = Checked(x * static_cast<Extended>(H1Factor));
    const int k2 = DrawOffset(sequence, 9);
    return ToDouble(Checked(t + static_cast<Extended>(k2) * OffsetStep));
}

Extended LowerMark(RandomSequence& sequence, double d, double h1)
{
    const int m = DrawOffset(sequence, 2);
    const Extended n = static_cast<Extended>(m) * IndexStep + IndexBase;
    const int c = DrawOffset(sequence, 2);
    return Checked(CheckedDivide(d, static_cast<Extended>(c) * OffsetStep + n) + h1);
}

}  // namespace

void GenerateTrials(std::string_view text, RandomSequence& sequence, const NumberFormat& format,
                    const WriteCell& writeCell)
{
    for (int trial = 1; trial <= TrialCount; ++trial) {
        writeCell(trial, 0, std::string(TrialNumberPrefix) + IntToStr(trial));
        // Only the first reading can fail: the text does not change meanwhile.
        const Extended x = StrToFloat(text, format);
        const double d = PlateThickness(sequence, x);
        writeCell(trial, 1, std::string(ValuePrefix) + FloatToStr(d, format));
        const double h1 = UpperMark(sequence, x);
        writeCell(trial, 2, std::string(ValuePrefix) + FloatToStr(h1, format));
        const Extended h2 = LowerMark(sequence, d, h1);
        writeCell(trial, 3, std::string(ValuePrefix) + FloatToStrF(h2, ffFixed, 5, 2, format));
    }
}

}  // namespace lab5
