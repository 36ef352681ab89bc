/*
 * Writes records as delimited lines through one shared loop, WriteRecords, which gets its field
 * encoder, delimiter and line end from WriteTsv or WriteCsv. TSV fields are escaped so that a
 * record stays on one line. CSV fields are quoted where needed, and those a spreadsheet would
 * evaluate also get a leading apostrophe, from which negative numbers are exempt.
 */
#include "delimited_output.h"

#include "decimal_separator.h"

#include <string>
#include <string_view>

namespace {

std::string TsvField(const std::string& field)
{
    std::string escaped;
    for (char c : field) {
        switch (c) {
        // Doubling the backslash keeps the escapes reversible: a typed \t comes out as \\t,
        // distinct from a real tab.
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as the key writes and reads them: digits with at most one
// separator between them (any that --separator allows), and an exponent.
bool IsNegativeNumber(std::string_view field)
{
    if (field.empty() || field[0] != '-')
        return false;
    std::size_t at = 1;
    // Advances at past a run of digits and returns its length, which may be 0.
    auto digits = [&] {
        const std::size_t start = at;
        while (at < field.size() && IsDigit(field[at]))
            ++at;
        return at - start;
    };
    std::size_t mantissa = digits();
    if (at < field.size() && lab5::IsDecimalSeparator(field[at])) {
        ++at;  // the separator
        const std::size_t fraction = digits();
        // A separator needs digits after it but none before: "-.5" can pass where "-5." can't.
        if (fraction == 0)
            return false;
        mantissa += fraction;
    }
    if (mantissa == 0)
        return false;
    if (at < field.size()) {
        if (field[at] != 'E' && field[at] != 'e')
            return false;
        ++at;
        if (at < field.size() && (field[at] == '+' || field[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    // Text left after the exponent, as in -1E5+2, makes the field no number, so it is treated as a
    // formula.
    return at == field.size();
}

// A spreadsheet would run a field that starts so as a formula.
bool StartsAsFormula(std::string_view field)
{
    if (field.empty())
        return false;
    switch (field[0]) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '-':
        return !IsNegativeNumber(field);
    default:
        return false;
    }
}

std::string CsvField(const std::string& field)
{
    const bool formula = StartsAsFormula(field);
    if (!formula && field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    // The apostrophe goes inside the quotes, so =1+2 becomes "'=1+2" even though it holds no comma
    // or quote.
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template<typename Field>
void WriteRecords(std::ostream& out, const std::vector<Record>& records, Field field, char delimiter,
                  const char* lineEnd)
{
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            // Delimiters go only between fields, so an empty record is just a line end.
            if (i > 0)
                out << delimiter;
            out << field(record[i]);
        }
        out << lineEnd;
    }
}

}  // namespace

void WriteTsv(std::ostream& out, const std::vector<Record>& records)
{
    WriteRecords(out, records, TsvField, '\t', "\n");
}

void WriteCsv(std::ostream& out, const std::vector<Record>& records)
{
    WriteRecords(out, records, CsvField, ',', "\r\n");
}
