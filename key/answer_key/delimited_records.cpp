#include "delimited_records.h"

#include <array>

namespace lab5 {

namespace {

constexpr std::string_view Delimiters = "\t;,";

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Moves past the line end at `at`, CRLF as one.
void SkipLineEnd(std::string_view text, std::size_t& at)
{
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        ++at;
    ++at;
}

}  // namespace

char DetectDelimiter(std::string_view text)
{
    std::size_t at = text.find_first_not_of("\r\n");
    std::array<bool, Delimiters.size()> seen{};
    bool quoted = false;
    bool fieldStart = true;
    bool closed = false;  // the last character closed a quoted field
    for (; at < text.size() && (quoted || !IsLineEnd(text[at])); ++at) {
        const char c = text[at];
        if (quoted) {
            quoted = c != '"';
            closed = !quoted;
            continue;
        }
        const std::size_t delimiter = Delimiters.find(c);
        if (delimiter != std::string_view::npos)
            seen[delimiter] = true;
        // A doubled quote inside a quoted field closes it and opens it again.
        quoted = c == '"' && (fieldStart || closed);
        fieldStart = delimiter != std::string_view::npos;
        closed = false;
    }
    for (std::size_t i = 0; i < Delimiters.size(); ++i) {
        if (seen[i])
            return Delimiters[i];
    }
    return ',';
}

std::vector<DelimitedRecord> ReadDelimitedRecords(std::string_view text, char delimiter)
{
    std::vector<DelimitedRecord> records;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        DelimitedRecord record;
        record.line = line;
        for (;;) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                for (++at;; ++at) {
                    if (at == text.size()) {
                        record.unclosedQuote = true;
                        break;
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    if (IsLineEnd(text[at])) {
                        ++line;
                        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                            field += text[at++];
                    }
                    field += text[at];
                }
            }
            while (at < text.size() && text[at] != delimiter && !IsLineEnd(text[at]))
                field += text[at++];
            record.fields.push_back(std::move(field));
            if (at < text.size() && text[at] == delimiter) {
                ++at;
                continue;
            }
            break;
        }
        if (at < text.size()) {
            SkipLineEnd(text, at);
            ++line;
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace lab5
