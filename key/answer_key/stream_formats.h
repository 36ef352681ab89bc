#pragma once
// The formats written entry by entry, each key as soon as it is made: text,
// tsv and csv. (The PDF is laid out whole, page by page.)
#include "answer_key.h"
#include "key_options.h"
#include "roster_reading.h"

#include <string>

namespace lab5 {

// The key in a stream format, appended to out, under the student's name when
// it is a roster's (student not null); the PDF format is refused with
// std::invalid_argument.
void WriteInFormat(std::string& out, KeyFormat format, const AnswerKey& key, const RosterStudent* student = nullptr);

}  // namespace lab5
