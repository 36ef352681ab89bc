/*
 * Builds the answer key for one entry by collecting the generated cells and then computing an
 * index per trial from them. If generation fails, the key keeps the cells written so far and the
 * error text, without indices.
 */
#include "answer_key.h"

#include "exceptions.h"
#include "refractive_index.h"
#include "trial_generator.h"

AnswerKey MakeAnswerKey(std::string_view entry, const NumberFormat& format) {
    AnswerKey key;
    key.entry = entry;
    // A fresh start of the program for every entry.
    RandomSequence sequence;
    try {
        GenerateTrials(entry, sequence, format, [&key](int column, int row, const std::string& text) {
            key.cells[row][column - 1] = text;
        });
    } catch (const Exception& e) {
        key.failed = true;
        key.error = e.Message;
        return key;
    }
    for (int trial = 0; trial < 5; ++trial)
        key.indices[trial] = RefractiveIndexText(key.cells[1][trial], key.cells[2][trial], key.cells[3][trial], format);
    return key;
}
