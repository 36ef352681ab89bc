// Prints the measurement table's shape as JSON, for the page builder: the
// page's table gets its columns, rows, row labels and column widths from the
// same definitions as the lab-work window and the answer key.
#include "json_text.h"
#include "measurement_table.h"

#include <iostream>

using namespace lab5;

int main()
{
    std::cout << "{\"trialCount\": " << TrialCount << ", \"columns\": " << TableColumns << ", \"rows\": " << TableRows
              << ", \"labelColumnWidth\": " << LabelColumnWidth << ", \"trialColumnWidth\": " << TrialColumnWidth
              << ", \"rowLabels\": [";
    for (std::size_t i = 0; i < RowLabels.size(); ++i) {
        if (i > 0)
            std::cout << ", ";
        WriteJsonString(std::cout, RowLabels[i]);
    }
    std::cout << "]}\n";
    return std::cout.good() ? 0 : 1;
}
