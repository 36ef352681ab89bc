/*
 * Runs each text through GenerateTrials on the caller's sequence, so values drawn before a failure
 * stay consumed; a text that succeeds stops the run with NotAFailedPress.
 */
#include "failed_presses.h"

#include "exceptions.h"
#include "trial_generator.h"

namespace lab5 {

void RepeatFailedPresses(const std::vector<std::string>& texts, RandomSequence& sequence, const NumberFormat& format)
{
    for (const std::string& text : texts) {
        try {
            GenerateTrials(text, sequence, format, [](int, int, const std::string&) {});
        } catch (const Exception&) {
            continue;
        }
        throw NotAFailedPress("--after-failed '" + text + "' gives a table, so no press could have followed it");
    }
}

}  // namespace lab5
