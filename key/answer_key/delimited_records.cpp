#include "delimited_records.h"

#include <utility>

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A quoted field read from its opening quote at `at`.
struct QuotedField {
    std::string text;          // with doubled quotes single
    std::size_t end = 0;       // past the closing quote, or the end of the text
    std::size_t lineEnds = 0;  // inside it
    bool closed = false;
    // A line after its first holds the delimiter with a digit after it.
    bool overAnotherRow = false;
};

QuotedField ReadQuotedField(std::string_view text, std::size_t at, char delimiter)
{
    QuotedField field;
    bool laterLine = false;
    bool delimiterOnLine = false;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // A doubled quote adds one quote and the field goes on, so "a""b" is read as a"b.
            if (at + 1 < text.size() && text[at + 1] == '"') {
                field.text += '"';
                ++at;
                continue;
            }
            field.closed = true;
            ++at;
            break;
        }
        if (IsLineEnd(c)) {
            ++field.lineEnds;
            laterLine = true;
            delimiterOnLine = false;
            // For CRLF the \r is added here and the \n by the append below, so the pair counts as
            // one line end.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                field.text += text[at++];
        } else if (laterLine && c == delimiter) {
            delimiterOnLine = true;
        } else if (delimiterOnLine && IsDigit(c)) {
            // With a semicolon as delimiter, an unclosed quote before Ann;12 with Bob;34 on the
            // next line sets this at the 3. The 1 does not, as it stands on the quote's own line.
            field.overAnotherRow = true;
        }
        field.text += text[at];
    }
    field.end = at;
    return field;
}

// The record that starts at `at` on `line`; both are moved past it and its
// line end.
DelimitedRecord ReadRecord(std::string_view text, std::size_t& at, std::size_t& line, char delimiter)
{
    DelimitedRecord record;
    record.line = line;
    for (;;) {
        std::string field;
        if (at < text.size() && text[at] == '"') {
            QuotedField quoted = ReadQuotedField(text, at, delimiter);
            if (!quoted.overAnotherRow) {
                field = std::move(quoted.text);
                at = quoted.end;
                line += quoted.lineEnds;
                record.unclosedQuote = !quoted.closed;
            } else if (record.strayQuoteEnd == 0) {
                const bool endsWithLineEnd = !quoted.closed && IsLineEnd(text.back());
                record.strayQuoteEnd = line + quoted.lineEnds - (endsWithLineEnd ? 1 : 0);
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
    return record;
}

}  // namespace

char DetectDelimiter(std::string_view text)
{
    const std::size_t first = text.find_first_not_of("\r\n");
    if (first == std::string_view::npos)
        return ',';
    for (const char delimiter : Delimiters) {
        std::size_t at = first;
        std::size_t line = 1;
        if (ReadRecord(text, at, line, delimiter).fields.size() > 1)
            return delimiter;
    }
    return ',';
}

std::vector<DelimitedRecord> ReadDelimitedRecords(std::string_view text, char delimiter)
{
    std::vector<DelimitedRecord> records;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size())
        records.push_back(ReadRecord(text, at, line, delimiter));
    return records;
}

}  // namespace lab5
