#include "answer_key.h"

#include "exceptions.h"
#include "failed_presses.h"
#include "random_sequence.h"
#include "refractive_index.h"
#include "trial_generator.h"

AnswerKey MakeAnswerKey(std::string_view entry, const std::vector<std::string>& failedBefore) {
    AnswerKey key;
    key.entry = entry;
    ResetRandomToStartup();
    RepeatFailedPresses(failedBefore);
    try {
        GenerateTrials(entry, [&key](int column, int row, const std::string& text) {
            key.cells[row][column - 1] = text;
        });
    } catch (const Exception& e) {
        key.failed = true;
        key.error = e.Message;
        return key;
    }
    // An index that cannot be computed stays empty, as where h2 equals h1.
    for (int trial = 0; trial < 5; ++trial) {
        try {
            key.indices[trial] = RefractiveIndexText(key.cells[1][trial], key.cells[2][trial], key.cells[3][trial]);
        } catch (const Exception&) {
        }
    }
    return key;
}
