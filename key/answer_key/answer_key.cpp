#include "answer_key.h"

#include "exceptions.h"
#include "failed_presses.h"
#include "refractive_index.h"
#include "trial_generator.h"

namespace lab5 {

AnswerKey MakeAnswerKey(std::string_view entry, const NumberFormat& format,
                        const std::vector<std::string>& failedBefore)
{
    AnswerKey key;
    key.entry = entry;
    // A fresh start of the program for every entry.
    RandomSequence sequence;
    RepeatFailedPresses(failedBefore, sequence, format);
    try {
        GenerateTrials(entry, sequence, format, [&key](int column, int row, const std::string& text) {
            key.cells[row][column - 1] = text;
        });
    } catch (const Exception& e) {
        key.failed = true;
        key.error = e.Message;
        return key;
    }
    // An index that cannot be computed stays empty, as where h2 equals h1.
    for (int trial = 0; trial < TrialCount; ++trial) {
        try {
            key.indices[trial] =
                RefractiveIndexText(key.cells[1][trial], key.cells[2][trial], key.cells[3][trial], format);
        } catch (const Exception&) {
        }
    }
    return key;
}

}  // namespace lab5
