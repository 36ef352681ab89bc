#pragma once
// An answer key laid out for people: the entry, then the table with the
// program's own row labels and the refractive indices, in aligned columns.
// The entry and its error are shown with visible control characters
// (WithVisibleControls): a terminal shows them and is not driven by them.
#include "answer_key.h"

#include <ostream>

void WriteText(std::ostream& out, const AnswerKey& key);
