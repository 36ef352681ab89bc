/*
 * Sends one key to the writer of its format; the two delimited formats differ only in the writer,
 * sharing KeyRecords.
 */
#include "stream_formats.h"

#include "delimited_output.h"
#include "key_records.h"
#include "text_output.h"

#include <stdexcept>

void WriteInFormat(std::ostream& out, KeyFormat format, const AnswerKey& key)
{
    switch (format) {
    case KeyFormat::Text:
        WriteText(out, key);
        return;
    case KeyFormat::Tsv:
        WriteTsv(out, KeyRecords(key));
        return;
    case KeyFormat::Csv:
        WriteCsv(out, KeyRecords(key));
        return;
    case KeyFormat::Pdf:
        // Goes on to the throw below, as a value outside the enumeration would, before anything
        // reaches out.
        break;
    }
    throw std::invalid_argument("the pdf format is laid out whole, not entry by entry");
}
