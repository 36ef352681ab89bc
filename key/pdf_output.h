#pragma once
// An answer key as a printable A4 document: a title, then per entry a compact
// table with the program's row labels and the refractive indices, several
// entries to a page, none split across two, page numbers in the footer.
#include <stdexcept>
#include <string>
#include <vector>

#include "answer_key.h"

// The document could not be written; the message names the file and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Needs a QGuiApplication for the fonts. The document goes to a temporary
// file beside `path` that takes its name only once it is complete, so a
// failure never leaves a half-written file there.
void WritePdf(const std::string& path, const std::vector<AnswerKey>& keys);
