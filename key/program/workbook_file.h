#pragma once
// A workbook given as the roster (.xlsx or .ods, a zip of XML parts), read
// from its bytes with libzip and expat where lab5-key is built with them.
#include "roster_reading.h"

#include <optional>
#include <string>
#include <string_view>

namespace lab5 {

// The roster of the workbook's sheet named sheet, or of its first, read by
// the rules of every roster. Throws RosterTextError where the archive holds
// no workbook or cannot be read, or where this lab5-key reads none.
Roster ReadWorkbookRoster(std::string_view bytes, const RosterColumns& columns,
                          const std::optional<std::string>& sheet);

}  // namespace lab5
