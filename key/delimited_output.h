#pragma once
// Records written for programs and spreadsheets.
#include "key_records.h"

#include <ostream>
#include <vector>

// Tab-separated, one record a line; backslash, tab, carriage return and line
// feed inside a field are written as \\, \t, \r and \n.
void WriteTsv(std::ostream& out, const std::vector<Record>& records);

// RFC 4180: comma-separated, CRLF line ends, fields with a comma, a quote or a
// line break quoted with their quotes doubled.
void WriteCsv(std::ostream& out, const std::vector<Record>& records);
