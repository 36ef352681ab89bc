#pragma once
// A group's roster as a spreadsheet exports it: per row a student's name and
// record-book number, from which the student's entry follows.
#include "delimited_records.h"
#include "roster_text_decoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

// A group's roster is a few kilobytes; far more is no roster, and is not
// read.
constexpr std::size_t RosterSizeLimit = 64 * 1024 * 1024;

// Where the name and the number stand, counted from 1.
struct RosterColumns {
    std::size_t name = 1;
    std::size_t number = 2;
};

struct RosterStudent {
    std::size_t line = 0;  // of the file, from 1
    std::string name;      // UTF-8, as in the file but for spaces around it
    std::string number;    // the record-book number, likewise
    std::string entry;     // EntryFromRecordBookNumber(number)
};

// A row that gives no student, or a doubt about the roster's reading that
// the teacher should check, and why; or a note of how it was read.
struct RosterProblem {
    std::size_t line = 0;  // 0 for the roster as a whole
    std::string message;
    bool note = false;  // the roster was read as it should be
};

struct Roster {
    std::vector<RosterStudent> students;  // in the order of the file
    std::vector<RosterProblem> problems;  // the roster's first, then by line
};

// Whether any problem is more than a note.
bool HasProblems(const Roster& roster);

// The text is decoded as DecodeRosterText does (which may throw
// RosterTextError) and split as DetectDelimiter and ReadDelimitedRecords do.
// Rows whose fields are all blank are skipped. The first other row is a
// student only when its number column holds digits and no letters;
// otherwise it is the header, skipped with a note. Every other row gives a
// student, or a problem when its name is blank, its number column holds no
// digit, or a quoted field in it is never closed. A stray quote, a guessed
// encoding, a student's row with another number of fields than most rows
// (UsualFieldCount) and a number column that looks like another are
// problems too, though the students are read.
Roster ReadRoster(std::string_view bytes, const RosterColumns& columns = {});

// The records read by the rules above, after the problems roster holds:
// those of the text, or the rows of a workbook's sheet.
Roster ReadRosterRecords(const std::vector<DelimitedRecord>& records, const RosterColumns& columns = {},
                         Roster roster = {});

}  // namespace lab5
