#include "roster_reading.h"

#include "delimited_records.h"
#include "record_book_column.h"
#include "record_book_entry.h"
#include "translated_message.h"

#include <algorithm>
#include <utility>

namespace lab5 {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view Field(const DelimitedRecord& record, std::size_t column)
{
    return column <= record.fields.size() ? Trimmed(record.fields[column - 1]) : std::string_view{};
}

bool IsBlank(const DelimitedRecord& record)
{
    return std::all_of(
        record.fields.begin(), record.fields.end(), [](const std::string& field) { return Trimmed(field).empty(); });
}

std::string StrayQuoteMessage(std::size_t end)
{
    return Formatted(Translated("a quote opened on this line would run to line %s, over rows with numbers of "
                                "their own: each line is read as a row, the quote as a character"),
                     {std::to_string(end)});
}

}  // namespace

bool HasProblems(const Roster& roster)
{
    return std::any_of(
        roster.problems.begin(), roster.problems.end(), [](const RosterProblem& problem) { return !problem.note; });
}

Roster ReadRoster(std::string_view bytes, const RosterColumns& columns)
{
    const RosterText decoded = DecodeRosterText(bytes);
    Roster roster;
    if (!decoded.doubt.empty())
        roster.problems.push_back({decoded.doubtLine, decoded.doubt, false});
    return ReadRosterRecords(
        ReadDelimitedRecords(decoded.text, DetectDelimiter(decoded.text)), columns, std::move(roster));
}

Roster ReadRosterRecords(const std::vector<DelimitedRecord>& records, const RosterColumns& columns, Roster roster)
{
    bool first = true;
    for (const DelimitedRecord& record : records) {
        if (record.strayQuoteEnd != 0)
            roster.problems.push_back({record.line, StrayQuoteMessage(record.strayQuoteEnd), false});
        if (record.unclosedQuote) {
            roster.problems.push_back(
                {record.line, Translated("a quoted field is not closed before the end of the file"), false});
            continue;
        }
        if (IsBlank(record))
            continue;
        const std::string_view name = Field(record, columns.name);
        const std::string_view number = Field(record, columns.number);
        const auto entry = EntryFromRecordBookNumber(number);
        if (std::exchange(first, false) && (!entry || LetterCount(number) > 0)) {
            roster.problems.push_back({record.line, Translated("taken as the header, not as a student"), true});
            continue;
        }
        const std::string nameColumn = std::to_string(columns.name);
        const std::string numberColumn = std::to_string(columns.number);
        std::string problem;
        if (name.empty() && !entry)
            problem = Formatted(Translated("no name in column %s, and no digit of a record-book number in column %s"),
                                {nameColumn, numberColumn});
        else if (name.empty())
            problem = Formatted(Translated("no name in column %s"), {nameColumn});
        else if (!entry)
            problem = Formatted(Translated("no digit of a record-book number in column %s"), {numberColumn});
        if (!problem.empty()) {
            roster.problems.push_back({record.line, problem, false});
            continue;
        }
        roster.students.push_back({record.line, std::string(name), std::string(number), *entry});
    }
    if (const auto doubt = NumberColumnDoubt(roster.students, columns.number))
        roster.problems.push_back({0, *doubt, false});
    std::stable_sort(roster.problems.begin(),
                     roster.problems.end(),
                     [](const RosterProblem& a, const RosterProblem& b) { return a.line < b.line; });
    return roster;
}

}  // namespace lab5
