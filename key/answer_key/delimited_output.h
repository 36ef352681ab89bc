#pragma once
// Records written for programs and spreadsheets, appended to out.
#include "key_records.h"

#include <string>
#include <vector>

namespace lab5 {

// Tab-separated, one record a line; backslash, tab, carriage return and line
// feed inside a field are written as \\, \t, \r and \n.
void WriteTsv(std::string& out, const std::vector<Record>& records);

// RFC 4180: comma-separated, CRLF line ends, fields with a comma, a quote or a
// line break quoted with their quotes doubled. A field that a spreadsheet
// would take for a formula (one that starts with =, +, @, a tab, a carriage
// return, or - where it is no number as the key reads entries, with . or ,
// as the separator) is quoted with a ' before it, so it stays text; numbers
// such as -3 or -1,5E+3 stay numbers, and -3x5 or -1*5 are text.
void WriteCsv(std::string& out, const std::vector<Record>& records);

}  // namespace lab5
