#pragma once
// The entry a student types, from the record-book number: its last two
// digits where it has more than two (2023-0437 gives 37, 1205 gives 05), the
// number itself where it has one or two (7 gives 7). Only the ASCII digits 0
// to 9 count, in the order they stand; anything else in the number (hyphens,
// slashes, spaces, letters, the sign №) is left out, so А-12/3 gives 23.
#include <optional>
#include <string>
#include <string_view>

namespace lab5 {

// Nothing where the number holds no digit.
std::optional<std::string> EntryFromRecordBookNumber(std::string_view number);

}  // namespace lab5
