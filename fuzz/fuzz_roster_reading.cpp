// A roster read from arbitrary bytes, and rosters written from arbitrary
// rows. The first byte picks the delimiter of the written roster (its value
// modulo 3: a tab, a semicolon or a comma); the rest is both the bytes of a
// roster and its rows' fields, split at null bytes, a name and a number in
// turn.
// Properties: from any bytes, every student has a name, the entry of the
// number, and a line of its own after the previous one (a student's line may
// also carry a doubt, such as a byte that is no UTF-8); the rows with a name
// and a digit in the number (but for a field over several lines that holds
// the delimiter, which is read as a stray quote), written under a header
// with each field quoted, come out as exactly those
// students, in order, on the lines they start on, and nothing else but the
// header's note and doubts about the roster as a whole.
#include "fuzz_check.h"
#include "fuzz_code_points.h"
#include "fuzz_quoted_field.h"
#include "record_book_entry.h"
#include "roster_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace lab5;

namespace {

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

// Line ends as the roster counts them: CRLF once.
std::size_t LineEnds(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') {
            ++count;
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        }
    }
    return count;
}

void CheckAnyBytes(const std::string& bytes)
{
    const std::string where = Printable(bytes);
    Roster roster;
    try {
        roster = ReadRoster(bytes);
    } catch (const RosterTextError&) {
        // Only UTF-16, by its mark or by its NUL bytes, is refused.
        FuzzCheck(bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")
                      || bytes.find('\0') != std::string::npos,
                  "unreadable roster: " + where);
        return;
    }
    std::size_t line = 0;
    for (const RosterStudent& student : roster.students) {
        FuzzCheck(student.line > line, "a student on no later line: " + where);
        line = student.line;
        FuzzCheck(!student.name.empty() && student.name == Trimmed(student.name), "a student's name: " + where);
        FuzzCheck(EntryFromRecordBookNumber(student.number) == student.entry, "a student's entry: " + where);
    }
}

struct Row {
    std::string name, number;
};

bool SpansLinesWithDelimiter(const std::string& field, char delimiter)
{
    return field.find_first_of("\r\n") != std::string::npos && field.find(delimiter) != std::string::npos;
}

void CheckWrittenRows(const std::string& fields, char delimiter)
{
    std::vector<std::string> split{""};
    for (const char c : fields) {
        if (c == '\0')
            split.emplace_back();
        else
            split.back() += c;
    }
    std::vector<Row> rows;
    for (std::size_t i = 0; i + 1 < split.size(); i += 2) {
        Row row{split[i], split[i + 1]};
        // UTF-8 alone keeps the text as it is; the others read as
        // Windows-1251. A field over several lines that holds the
        // delimiter is read as a stray quote, its lines as rows.
        if (CodePoints(row.name) && CodePoints(row.number) && !Trimmed(row.name).empty()
            && EntryFromRecordBookNumber(row.number) && !SpansLinesWithDelimiter(row.name, delimiter)
            && !SpansLinesWithDelimiter(row.number, delimiter))
            rows.push_back(row);
    }
    std::string text = std::string("ФИО") + delimiter + "Зачётная книжка\r\n";
    std::vector<std::size_t> lines;
    for (const Row& row : rows) {
        lines.push_back(2 + LineEnds(text.substr(text.find('\n') + 1)));
        text += QuotedField(row.name) + delimiter + QuotedField(row.number) + "\r\n";
    }
    const std::string where = Printable(text);
    const Roster roster = ReadRoster(text);
    // The header's note, and a doubt about the number column as a whole
    // (rows may well share an entry), are no row's problem.
    FuzzCheck(std::all_of(roster.problems.begin(),
                          roster.problems.end(),
                          [](const RosterProblem& problem) { return problem.note || problem.line == 0; }),
              "a written row gave a problem: " + where);
    FuzzCheck(roster.students.size() == rows.size(),
              std::to_string(rows.size()) + " rows gave " + std::to_string(roster.students.size())
                  + " students: " + where);
    for (std::size_t i = 0; i < std::min(rows.size(), roster.students.size()); ++i) {
        const RosterStudent& student = roster.students[i];
        const std::string number = Trimmed(rows[i].number);
        FuzzCheck(student.name == Trimmed(rows[i].name) && student.number == number
                      && student.entry == EntryFromRecordBookNumber(number) && student.line == lines[i],
                  "row " + std::to_string(i) + " read as " + Printable(student.name) + " " + Printable(student.number)
                      + " on line " + std::to_string(student.line) + ": " + where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckAnyBytes(rest);
    CheckWrittenRows(rest, "\t;,"[data[0] % 3]);
    return 0;
}
