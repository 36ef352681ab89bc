#pragma once
// An answer key as a printable A4 document: a title, then per entry a compact
// table with the program's row labels and the refractive indices, several
// entries to a page, none split across two, page numbers in the footer.
#include "answer_key.h"
#include "roster_reading.h"

#include <string>
#include <vector>

// Needs a QGuiApplication for the fonts. The document is made whole before it
// is written to path as WriteFile writes; a failure throws OutputError.
void WritePdf(const std::string& path, const std::vector<lab5::AnswerKey>& keys);

// A roster's keys, keys[i] being students[i]'s: one student to a page, with
// the name, the entry and the record-book number above the table, and the
// roster's file name and the date (as given) below them. The roster's
// problems, as told on standard error, come first, from the first page on,
// so that a teacher grading from paper sees who has no key. Written as
// WritePdf writes.
void WriteRosterPdf(const std::string& path, const std::vector<lab5::RosterStudent>& students,
                    const std::vector<lab5::AnswerKey>& keys, const std::vector<std::string>& problems,
                    const std::string& rosterName, const std::string& date);
