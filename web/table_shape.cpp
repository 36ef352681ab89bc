// Prints the measurement table's shape as JSON, for the page builder: the
// page's table gets its columns, rows, row labels and column widths from the
// same definitions as the lab-work window and the answer key.
#include "measurement_table.h"

#include <iostream>
#include <string_view>

using namespace lab5;

namespace {

// The labels are plain UTF-8 texts; quotes, backslashes and control
// characters are escaped all the same.
void WriteString(std::ostream& out, std::string_view text)
{
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out << "\\u00"
                << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 0xF];
        else
            out << c;
    }
    out << '"';
}

}  // namespace

int main()
{
    std::cout << "{\"trialCount\": " << TrialCount << ", \"columns\": " << TableColumns << ", \"rows\": " << TableRows
              << ", \"labelColumnWidth\": " << LabelColumnWidth << ", \"trialColumnWidth\": " << TrialColumnWidth
              << ", \"rowLabels\": [";
    for (std::size_t i = 0; i < RowLabels.size(); ++i) {
        if (i > 0)
            std::cout << ", ";
        WriteString(std::cout, RowLabels[i]);
    }
    std::cout << "]}\n";
    return std::cout.good() ? 0 : 1;
}
