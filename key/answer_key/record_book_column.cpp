#include "record_book_column.h"

#include "translated_message.h"
#include "utf8_code_points.h"

#include <algorithm>
#include <map>

namespace lab5 {

namespace {

bool IsLetter(char32_t c)
{
    // 0xD7 and 0xF7 are the signs × and ÷, which stand among the Latin letters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)
           || (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F);
}

// A group smaller than this may share an entry by chance.
constexpr std::size_t SmallestTellingGroup = 5;

// The value of a number as a spreadsheet writes a small count: one to three
// digits, no leading zero. A record-book number is longer, or is written as
// the student types its entry (07).
std::optional<unsigned> SmallCount(std::string_view number)
{
    if (number.empty() || number.size() > 3 || number[0] == '0'
        || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : number)
        value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

// Whether the numbers of a group of five or more are small counts that rise
// from row to row, most of the steps by one: a list's running numbers, with
// a row left out here and there, give the entries 1, 2, 3, … in order.
bool RunningNumbers(const std::vector<RosterStudent>& students)
{
    if (students.size() < SmallestTellingGroup)
        return false;
    std::size_t stepsOfOne = 0;
    std::optional<unsigned> previous;
    for (const RosterStudent& student : students) {
        const auto value = SmallCount(student.number);
        if (!value || (previous && *value <= *previous))
            return false;
        stepsOfOne += previous && *value == *previous + 1 ? 1 : 0;
        previous = value;
    }
    return stepsOfOne * 2 > students.size() - 1;
}

}  // namespace

std::size_t LetterCount(std::string_view text)
{
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8At(text, at);
        // A byte that does not decode is skipped alone, so counting resumes at the next one and
        // the loop always advances.
        if (!decoded) {
            ++at;
            continue;
        }
        letters += IsLetter(decoded->first) ? 1 : 0;
        at += decoded->second;
    }
    return letters;
}

std::optional<std::string> NumberColumnDoubt(const std::vector<RosterStudent>& students, std::size_t column)
{
    std::map<std::string, std::size_t> entries;
    std::size_t letters = 0;
    std::size_t digits = 0;
    for (const RosterStudent& student : students) {
        ++entries[student.entry];
        letters += LetterCount(student.number);
        digits += static_cast<std::size_t>(
            std::count_if(student.number.begin(), student.number.end(), [](char c) { return c >= '0' && c <= '9'; }));
    }
    const auto commonest = std::max_element(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (students.size() >= SmallestTellingGroup && commonest->second * 2 > students.size())
        return Formatted(Translated("column %s gives the same entry, %s, to %s of the %s students: it may not be "
                                    "the column of record-book numbers"),
                         {std::to_string(column),
                          commonest->first,
                          std::to_string(commonest->second),
                          std::to_string(students.size())});
    if (RunningNumbers(students))
        return Formatted(Translated("column %s holds numbers that run from %s to %s, as a list's own numbering "
                                    "does: it may not be the column of record-book numbers"),
                         {std::to_string(column), students.front().number, students.back().number});
    if (letters > digits)
        return Formatted(
            Translated("column %s holds more letters than digits: it may not be the column of record-book numbers"),
            {std::to_string(column)});
    return std::nullopt;
}

}  // namespace lab5
