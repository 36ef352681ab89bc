#include "delimited_output.h"

#include "number_reading.h"

#include <string>
#include <string_view>

namespace lab5 {

namespace {

std::string TsvField(const std::string& field)
{
    std::string escaped;
    for (char c : field) {
        switch (c) {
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

// A number as the key reads entries, with a separator that is no operator
// in a spreadsheet's formula: one the spreadsheet takes as a number, not
// one it computes.
bool IsNumber(std::string_view field)
{
    Extended value;
    return TryReadNumber(field, NumberFormat{'.'}, value) || TryReadNumber(field, NumberFormat{','}, value);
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
        return !IsNumber(field);
    default:
        return false;
    }
}

std::string CsvField(const std::string& field)
{
    const bool formula = StartsAsFormula(field);
    if (!formula && field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template<typename Field>
void WriteRecords(std::string& out, const std::vector<Record>& records, Field field, char delimiter,
                  const char* lineEnd)
{
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += delimiter;
            out += field(record[i]);
        }
        out += lineEnd;
    }
}

}  // namespace

void WriteTsv(std::string& out, const std::vector<Record>& records)
{
    WriteRecords(out, records, TsvField, '\t', "\n");
}

void WriteCsv(std::string& out, const std::vector<Record>& records)
{
    WriteRecords(out, records, CsvField, ',', "\r\n");
}

}  // namespace lab5
