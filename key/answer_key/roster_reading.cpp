/*
 * Turns a roster's bytes, or rows already split into records, into students with their entries and
 * a list of problems. ReadRoster decodes and splits the text, then hands over to
 * ReadRosterRecords, which finds the usual number of fields before it goes through the rows. A row
 * may give a student, a problem, both or nothing. The check of the number column needs the whole
 * list of students, so it follows the loop, and the sort by line comes last.
 */
#include "roster_reading.h"

#include "delimited_records.h"
#include "record_book_column.h"
#include "record_book_entry.h"
#include "translated_message.h"

#include <algorithm>
#include <utility>

namespace lab5 {

namespace {

// Strips spaces and tabs only. The result is a view into text, so it must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A column past the row's end reads as blank, so a short row is reported as lacking its name or
// number. The column must be at least 1, as 0 would pass the comparison and index before the first
// field.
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

// The number of fields of most rows that hold anything, the header's among
// them; of numbers as common, the one that comes first, such as the
// header's. A row with other fields than this may have its name or number in
// another column: a delimiter inside a name that was not quoted splits it.
std::size_t UsualFieldCount(const std::vector<DelimitedRecord>& records)
{
    // Kept in order of first appearance, because max_element returns the first of equal maxima:
    // rows of 3, 2, 2 and 3 fields give (3, 2), (2, 2), and so 3.
    std::vector<std::pair<std::size_t, std::size_t>> counts;  // fields, rows
    for (const DelimitedRecord& record : records) {
        if (record.unclosedQuote || IsBlank(record))
            continue;
        const auto same = std::find_if(
            counts.begin(), counts.end(), [&record](const auto& count) { return count.first == record.fields.size(); });
        if (same == counts.end())
            counts.emplace_back(record.fields.size(), 1);
        else
            ++same->second;
    }
    const auto usual = std::max_element(
        counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // 0 means that no row counted; ReadRosterRecords skips the same rows, so it never compares a
    // row with it.
    return usual == counts.end() ? 0 : usual->first;
}

std::string FieldCountMessage(std::size_t fields, std::size_t usual)
{
    return Formatted(Translated("the number of fields is %s on this row and %s on most rows: a delimiter inside "
                                "a field, or a field left out, may have moved its name or number to another "
                                "column"),
                     {std::to_string(fields), std::to_string(usual)});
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
    const std::size_t usualFields = UsualFieldCount(records);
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
        // The exchange stands first so that the first row that gets here clears the flag whatever
        // it holds. With the tests swapped, a later row without digits would be dropped as a
        // header. 2023-0437 makes the first row a student; ПМ-23, with its letters, makes it the
        // header.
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
        // Reached only by students' rows, so a header of another width is not reported, though it
        // was counted.
        if (record.fields.size() != usualFields)
            roster.problems.push_back({record.line, FieldCountMessage(record.fields.size(), usualFields), false});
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
