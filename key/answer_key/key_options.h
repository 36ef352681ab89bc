#pragma once
// The command line of the answer key.
#include "roster_reading.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

enum class KeyFormat { Text, Tsv, Csv, Pdf };

struct KeyOptions {
    KeyFormat format = KeyFormat::Text;
    std::optional<char> separator;          // the user's regional setting when absent
    std::vector<std::string> entries;       // 00 to 99 when none are given and there is no roster
    std::optional<std::string> roster;      // the roster file whose students replace the entries; - is standard input
    std::optional<RosterColumns> columns;   // where the roster has its names and numbers, when not the first two
    std::optional<std::string> sheet;       // the sheet of a workbook roster, when not its first
    std::vector<std::string> failedBefore;  // texts of presses that failed before each entry, in order
    std::string output;                     // the file a pdf goes to; the others go to standard output
    bool help = false;
};

// A command line that cannot be taken; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

KeyOptions ParseKeyOptions(const std::vector<std::string>& arguments);

// The roster's columns as --columns takes them, NAME,NUMBER counted from 1;
// a value that cannot be taken is told with the name of where it was typed.
RosterColumns ParseColumns(std::string_view value, std::string_view typedIn = "--columns");

// The entries a key is made for when none are named: 00 to 99, every entry a
// student can have.
std::vector<std::string> DefaultEntries();

// The command line's summary, in the teacher's language.
const char* KeyUsage();

}  // namespace lab5
