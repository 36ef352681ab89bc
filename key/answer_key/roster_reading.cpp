#include "roster_reading.h"

#include "delimited_records.h"
#include "record_book_entry.h"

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

}  // namespace

Roster ReadRoster(std::string_view bytes, const RosterColumns& columns)
{
    const RosterText decoded = DecodeRosterText(bytes);
    Roster roster;
    bool first = true;
    for (const DelimitedRecord& record : ReadDelimitedRecords(decoded.text, DetectDelimiter(decoded.text))) {
        if (record.unclosedQuote) {
            roster.problems.push_back({record.line, "a quoted field is not closed before the end of the file"});
            continue;
        }
        if (IsBlank(record))
            continue;
        const std::string_view name = Field(record, columns.name);
        const std::string_view number = Field(record, columns.number);
        const auto entry = EntryFromRecordBookNumber(number);
        if (std::exchange(first, false) && !entry)
            continue;  // the header
        std::string problem;
        if (name.empty())
            problem = "no name in column " + std::to_string(columns.name);
        if (!entry)
            problem += (problem.empty() ? "no" : ", and no") + std::string(" digit of a record-book number in column ")
                       + std::to_string(columns.number);
        if (!problem.empty()) {
            roster.problems.push_back({record.line, problem});
            continue;
        }
        roster.students.push_back({record.line, std::string(name), std::string(number), *entry});
    }
    return roster;
}

}  // namespace lab5
