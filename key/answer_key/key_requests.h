#pragma once
// What the keys are made for: entries alone, or a roster's students, each
// with the entry of the record-book number. The command line and the key
// page make their keys from the same list.
#include "roster_reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

struct KeyRequest {
    std::string entry;
    const RosterStudent* student = nullptr;  // null for an entry alone
};

// The entries' requests, then the roster's students' in roster order (the
// roster, when not null, must outlive them).
std::vector<KeyRequest> RequestsOf(const std::vector<std::string>& entries, const Roster* roster);

// A row that gave no student, or a doubt or note, as the teacher is told of
// it: the roster's name as shown, the line (none for the whole roster) and
// the reason.
std::string DescribedProblem(std::string_view rosterName, const RosterProblem& problem);

// What the teacher is told of a roster whose file or text cannot be read.
std::string UnreadableRosterMessage(std::string_view rosterName, std::string_view reason);

// What the teacher is told of a roster that gives no student at all.
std::string EmptyRosterMessage(std::string_view rosterName);

}  // namespace lab5
