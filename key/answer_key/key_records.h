#pragma once
// An answer key as records of fields, the content of the tsv and csv formats:
// per entry one record per table row (entry, row number, five cell texts)
// and one with the refractive indices (entry, "n", five indices), or a single
// record (entry, "error", message) when the entry gives no table.
#include "answer_key.h"

#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

using Record = std::vector<std::string>;

std::vector<Record> KeyRecords(const AnswerKey& key);

// The same records of a roster's student, each with the name before them.
std::vector<Record> StudentKeyRecords(std::string_view name, const AnswerKey& key);

}  // namespace lab5
