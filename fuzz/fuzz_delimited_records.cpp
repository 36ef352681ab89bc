// Delimited records read from arbitrary text. The first byte picks the
// delimiter (its value modulo 3: a tab, a semicolon or a comma); the rest is
// the text.
// Properties: the detected delimiter is one of the three; records start on
// lines counted up from 1, and only the last may have an unclosed quote;
// text without quotes gives its lines (CRLF, LF or CR ending each) split at
// the delimiter; and the fields read, written back quoted with their quotes
// doubled, read again as the same fields (unless a field over several lines
// holds the delimiter, which is read as a stray quote).
#include "delimited_records.h"
#include "fuzz_check.h"
#include "fuzz_quoted_field.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace lab5;

namespace {

using Fields = std::vector<std::vector<std::string>>;

Fields FieldsOf(const std::vector<DelimitedRecord>& records)
{
    Fields fields;
    for (const DelimitedRecord& record : records)
        fields.push_back(record.fields);
    return fields;
}

// Text with no quotes, split into lines and the lines at the delimiter.
Fields SplitUnquoted(std::string_view text, char delimiter)
{
    Fields lines;
    std::vector<std::string> line{""};
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == delimiter) {
            line.emplace_back();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
            lines.push_back(line);
            line = {""};
        } else {
            line.back() += c;
        }
    }
    if (!text.empty() && text.back() != '\r' && text.back() != '\n')
        lines.push_back(line);
    return lines;
}

std::string Quoted(const Fields& records, char delimiter)
{
    std::string text;
    for (const std::vector<std::string>& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0)
                text += delimiter;
            text += QuotedField(record[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char delimiter = "\t;,"[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string where = Printable(text) + " with delimiter " + Printable(std::string(1, delimiter));

    const char detected = DetectDelimiter(text);
    FuzzCheck(detected == '\t' || detected == ';' || detected == ',', "detected delimiter " + std::to_string(detected));

    const std::vector<DelimitedRecord> records = ReadDelimitedRecords(text, delimiter);
    std::size_t line = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        FuzzCheck(records[i].line > line, "record " + std::to_string(i) + " starts on no later line: " + where);
        FuzzCheck(!records[i].fields.empty(), "record " + std::to_string(i) + " has no field: " + where);
        FuzzCheck(!records[i].unclosedQuote || i + 1 == records.size(),
                  "an unclosed quote before the last record: " + where);
        line = records[i].line;
    }
    if (text.find('"') == std::string::npos)
        FuzzCheck(FieldsOf(records) == SplitUnquoted(text, delimiter), "unquoted text split wrongly: " + where);

    // A field over several lines that holds the delimiter is read as a stray
    // quote, its lines as records of their own: no such field is written.
    const Fields fields = FieldsOf(records);
    for (const std::vector<std::string>& record : fields) {
        for (const std::string& field : record) {
            if (field.find_first_of("\r\n") != std::string::npos && field.find(delimiter) != std::string::npos)
                return 0;
        }
    }
    const std::vector<DelimitedRecord> again = ReadDelimitedRecords(Quoted(fields, delimiter), delimiter);
    FuzzCheck(FieldsOf(again) == fields, "quoted fields read back differently: " + where);
    for (const DelimitedRecord& record : again)
        FuzzCheck(!record.unclosedQuote, "written quotes read as unclosed: " + where);
    return 0;
}
