/*
 * Collects the ASCII digits and returns the last two as text, so that a leading zero is kept.
 */
#include "record_book_entry.h"

namespace lab5 {

std::optional<std::string> EntryFromRecordBookNumber(std::string_view number)
{
    std::string digits;
    for (const char c : number) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    if (digits.empty())
        return std::nullopt;
    return digits.size() > 2 ? digits.substr(digits.size() - 2) : digits;
}

}  // namespace lab5
