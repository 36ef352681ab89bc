/*
 * Puts typed entries and a roster's students into one list of requests, and words what the teacher
 * is told when a roster cannot be read, is empty or has a doubtful row.
 */
#include "key_requests.h"

#include "translated_message.h"

namespace lab5 {

std::vector<KeyRequest> RequestsOf(const std::vector<std::string>& entries, const Roster* roster)
{
    std::vector<KeyRequest> requests;
    for (const std::string& entry : entries)
        requests.push_back({entry});
    if (roster) {
        // The request points into roster->students, so growing or reordering that vector
        // afterwards would break the link.
        for (const RosterStudent& student : roster->students)
            requests.push_back({student.entry, &student});
    }
    return requests;
}

std::string DescribedProblem(std::string_view rosterName, const RosterProblem& problem)
{
    if (problem.line == 0)
        return std::string(rosterName) + ": " + problem.message;
    return Formatted(Translated("%s, line %s: %s"), {rosterName, std::to_string(problem.line), problem.message});
}

std::string UnreadableRosterMessage(std::string_view rosterName, std::string_view reason)
{
    return Formatted(Translated("cannot read %s: %s"), {rosterName, reason});
}

std::string EmptyRosterMessage(std::string_view rosterName)
{
    return Formatted(Translated("%s holds no student"), {rosterName});
}

}  // namespace lab5
