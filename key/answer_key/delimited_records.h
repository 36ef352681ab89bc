#pragma once
// Records of delimited text as spreadsheets save them (RFC 4180, with any of
// the delimiters they use): fields split by the delimiter, records by line
// ends (CRLF, LF or CR), and a field that starts with a quote runs to the
// quote that closes it, so it may hold the delimiter, line ends and quotes
// (doubled). A quote that would run over a later line's delimiter with a
// digit after it is taken for a stray one: a quoted name does not hold
// another row's number, so the lines are read as they stand.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

struct DelimitedRecord {
    std::size_t line = 0;  // of the text, from 1, where the record starts
    std::vector<std::string> fields;
    bool unclosedQuote = false;  // a quoted field ran to the end of the text
    // Where a stray quote at the start of one of its fields would have run
    // to: the line of its closing quote, or the text's last line; 0 where
    // there is none. The quote is then kept as a character of the field.
    std::size_t strayQuoteEnd = 0;
};

// The delimiter of the first row that is not empty: a tab, else a semicolon,
// else a comma, whichever splits it into fields as ReadDelimitedRecords reads
// it, in that order, so a comma inside a quoted name of a semicolon-separated
// sheet does not count, and a stray quote at its start does not hide the
// delimiter; a comma where none splits it.
char DetectDelimiter(std::string_view text);

// Every record, empty lines included (as a single empty field). Characters
// after a quoted field's closing quote, up to the next delimiter, are kept as
// they stand.
std::vector<DelimitedRecord> ReadDelimitedRecords(std::string_view text, char delimiter);

}  // namespace lab5
