/*
 * Replays presses that failed before an entry, so that the caller's sequence has advanced by
 * whatever they drew.
 */
#include "failed_presses.h"

#include "exceptions.h"
#include "translated_message.h"
#include "trial_generator.h"

namespace lab5 {

std::string NotAFailedPressMessage(std::string_view typedIn, std::string_view press)
{
    return Formatted(Translated("%s '%s' gives a table, so no press could have followed it"), {typedIn, press});
}

void RepeatFailedPresses(const std::vector<std::string>& texts, RandomSequence& sequence, const NumberFormat& format)
{
    for (const std::string& text : texts) {
        try {
            GenerateTrials(text, sequence, format, [](int, int, const std::string&) {});
        } catch (const Exception&) {
            continue;
        }
        // Thrown outside the try, so the handler for expected failures cannot swallow it.
        throw NotAFailedPress(text);
    }
}

}  // namespace lab5
