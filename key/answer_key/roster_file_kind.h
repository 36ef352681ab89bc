#pragma once
// What a file given as a roster holds, by its first bytes: text, a zip
// archive (in which a workbook may be), or another binary file, which
// holds no list that could be read.
#include "roster_text_decoding.h"

#include <string_view>

namespace lab5 {

enum class RosterFileKind { Text, Zip };

// Zip for a zip archive, Text for anything that is no binary file this
// knows; throws RosterTextError naming the binary file it is, such as a PDF
// document, an image or the old binary .xls.
RosterFileKind RosterFileKindOf(std::string_view bytes);

// The error for a file that holds what, not a table: saying to save the
// list as CSV or .xlsx.
RosterTextError NotATable(std::string_view what);

// The error for a text roster read with a sheet named where typedIn says
// (such as --sheet): text has no sheets.
RosterTextError SheetOfText(std::string_view typedIn);

}  // namespace lab5
