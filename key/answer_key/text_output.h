#pragma once
// An answer key laid out for people: the entry, then the table with the
// program's own row labels and the refractive indices, in aligned columns.
// The entry and its error are shown as ShownText and ShownMessage show them:
// a terminal shows their control characters and is not driven by them.
// Each appends its lines to out.
#include "answer_key.h"
#include "roster_reading.h"

#include <string>

namespace lab5 {

void WriteText(std::string& out, const AnswerKey& key);

// A student's key of a roster: the heading names the student, the entry
// used and the record-book number it came from, each with visible controls.
void WriteStudentText(std::string& out, const RosterStudent& student, const AnswerKey& key);

}  // namespace lab5
