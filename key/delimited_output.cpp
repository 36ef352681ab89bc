#include "delimited_output.h"

#include <string>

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

std::string CsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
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
