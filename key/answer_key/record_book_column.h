#pragma once
// Whether the column read as record-book numbers holds them: a column
// chosen wrongly still gives every student an entry, but not the right one.
#include "roster_reading.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

// The letters of the alphabets a roster is written in (Latin, Greek and
// Cyrillic) in UTF-8 text.
std::size_t LetterCount(std::string_view text);

// Why the students' numbers, from the column counted from 1, look like
// another column's: most of a group of five or more get the same entry (a
// group's name, such as ПМ-23), the group's numbers run up as a list's "№"
// column does (RunningNumbers), or the column holds more letters than
// digits. Nothing where they look like record-book numbers.
std::optional<std::string> NumberColumnDoubt(const std::vector<RosterStudent>& students, std::size_t column);

}  // namespace lab5
