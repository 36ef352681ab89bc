// The trial generator on arbitrary text. The first byte picks the separator:
// "," for a comma, "." for anything else; the rest is the entry text.
// Properties: either all twenty cells are written, trial by trial in rows 0
// to 3, after twenty draws; or the text does not read and EConvertError comes
// after cell (1, 0) alone with nothing drawn; or d does not fit a double and
// EOverflow comes after cell (1, 0) alone with at most k1 drawn.
#include "exceptions.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "number_reading.h"
#include "trial_generator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace lab5;

namespace {

struct Write {
    int column, row;
    std::string text;
};

RandomSequence AfterDraws(RandomSequence sequence, int draws)
{
    for (int i = 0; i < draws; ++i)
        sequence.NextRandom();
    return sequence;
}

bool IsTrialNumberCell(const Write& write, int trial)
{
    return write.column == trial && write.row == 0 && write.text == "     " + std::to_string(trial);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [format, text, where] = ReadSeparatedText(data, size);
    const RandomSequence start;
    RandomSequence sequence = start;

    std::vector<Write> writes;
    const WriteCell record = [&](int column, int row, const std::string& cell) {
        writes.push_back({column, row, cell});
    };
    Extended x = 0;
    const bool readable = TryReadNumber(text, format, x);
    try {
        GenerateTrials(text, sequence, format, record);
    } catch (const EConvertError& error) {
        FuzzCheck(!readable, "EConvertError for a readable text: " + where);
        FuzzCheck(writes.size() == 1 && IsTrialNumberCell(writes[0], 1),
                  "EConvertError after other cells than (1, 0): " + where);
        FuzzCheck(sequence == start, "EConvertError after a draw: " + where);
        FuzzCheck(error.Message == "'" + text + "' is not a valid floating point value",
                  "wrong message " + Printable(error.Message) + " for " + where);
        return 0;
    } catch (const EOverflow&) {
        FuzzCheck(readable && (x > 1e308 || x < -1e154), "EOverflow although d fits a double: " + where);
        FuzzCheck(writes.size() == 1 && IsTrialNumberCell(writes[0], 1),
                  "EOverflow after other cells than (1, 0): " + where);
        FuzzCheck(sequence == start || sequence == AfterDraws(start, 1),
                  "EOverflow after more draws than k1: " + where);
        return 0;
    }

    FuzzCheck(readable, "a table for a text that does not read: " + where);
    FuzzCheck(writes.size() == 20, "not twenty cells written for " + where);
    FuzzCheck(sequence == AfterDraws(start, 20), "not twenty draws for " + where);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& write = writes[i];
        const int trial = static_cast<int>(i / 4) + 1;
        const int row = static_cast<int>(i % 4);
        FuzzCheck(write.column == trial && write.row == row,
                  "cell " + std::to_string(i) + " written out of order for " + where);
        if (row == 0) {
            FuzzCheck(IsTrialNumberCell(write, trial), "trial number cell " + Printable(write.text) + " for " + where);
            continue;
        }
        Extended value;
        FuzzCheck(write.text.rfind("   ", 0) == 0 && write.text[3] != ' '
                      && TryReadNumber(write.text.substr(3), format, value),
                  "value cell " + Printable(write.text) + " for " + where);
    }
    return 0;
}
