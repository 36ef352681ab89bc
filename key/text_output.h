#pragma once
// An answer key laid out for people: the entry, then the table with the
// program's own row labels and the refractive indices, in aligned columns.
#include <ostream>

#include "answer_key.h"

void WriteText(std::ostream& out, const AnswerKey& key);
