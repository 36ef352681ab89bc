/*
 * Appends one key to a growing string in the chosen stream format, under the student's name when a
 * student is given.
 */
#include "stream_formats.h"

#include "delimited_output.h"
#include "key_records.h"
#include "text_output.h"

#include <stdexcept>

namespace lab5 {

void WriteInFormat(std::string& out, KeyFormat format, const AnswerKey& key, const RosterStudent* student)
{
    // Called in the tsv and csv cases alone, so the text format builds no records.
    const auto records = [&] { return student ? StudentKeyRecords(student->name, key) : KeyRecords(key); };
    switch (format) {
    case KeyFormat::Text:
        if (student)
            WriteStudentText(out, *student, key);
        else
            WriteText(out, key);
        return;
    case KeyFormat::Tsv:
        WriteTsv(out, records());
        return;
    case KeyFormat::Csv:
        WriteCsv(out, records());
        return;
    case KeyFormat::Pdf:
        break;
    }
    // Reached for Pdf, and for a value outside the enumeration.
    throw std::invalid_argument("the pdf format is laid out whole, not entry by entry");
}

}  // namespace lab5
