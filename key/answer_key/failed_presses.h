#pragma once
// Presses that failed before the one a key is for. A press whose number
// overflows d (1E4932, a 400-digit number) has drawn one value of the
// sequence before it failed, so the student's next table differs from the
// table of a first press; running the failed texts again, in order, brings the
// sequence to where the student's was.
#include "key_options.h"
#include "number_format.h"
#include "random_sequence.h"

#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

// What the teacher is told of a text given as a failed press that gives a
// table, with the name of where it was typed.
std::string NotAFailedPressMessage(std::string_view typedIn, std::string_view press);

// A text given as a failed press gives a table: after such a press the entry
// window is gone and no other press could follow it.
class NotAFailedPress : public UsageError {
public:
    explicit NotAFailedPress(const std::string& text)
        : UsageError(NotAFailedPressMessage("--after-failed", text))
        , press(text)
    {
    }
    const std::string press;
};

// Runs each text through the generator as a press would, drawing from
// sequence, discarding the cells it writes and the error it fails with.
void RepeatFailedPresses(const std::vector<std::string>& texts, RandomSequence& sequence, const NumberFormat& format);

}  // namespace lab5
