/*
 * Defines the same function as workbook_file.cpp, so a program links one of the two; this one
 * throws whatever its arguments are.
 */
#include "translated_message.h"
#include "workbook_file.h"

namespace lab5 {

Roster ReadWorkbookRoster(std::string_view, const RosterColumns&, const std::optional<std::string>&)
{
    throw RosterTextError(Translated("it is a zip archive, such as a workbook, which this lab5-key (built without "
                                     "libzip and expat) does not read; save the list as CSV, or open it in the key "
                                     "page"));
}

}  // namespace lab5
