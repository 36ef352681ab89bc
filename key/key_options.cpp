/*
 * Turns the arguments, without the program name, into KeyOptions in one pass from left to right.
 * The first one it can't use throws UsageError, which main reports together with KeyUsage before
 * returning 2. If no entries were given, the list is filled with 00 to 99.
 */
#include "key_options.h"

#include <string_view>

const char* const KeyUsage =
    "usage: lab5-key [--separator C] [--format text|tsv|csv] [--] [ENTRY ...]\n"
    "Prints the measurement table that lab5 shows for each entry after a fresh start\n"
    "(with no entries: 00 to 99). \"--\" ends the options, so entries like -3 can follow.\n"
    "  --separator C   decimal separator (default: the regional settings)\n"
    "  --format F      text (default, for people), tsv or csv (for programs)\n"
    "Exit status: 0 every entry gave a table, 1 some entry failed, 2 bad usage.\n";

namespace {

KeyFormat ParseFormat(std::string_view value) {
    if (value == "text") return KeyFormat::Text;
    if (value == "tsv") return KeyFormat::Tsv;
    if (value == "csv") return KeyFormat::Csv;
    throw UsageError("unknown format '" + std::string(value) + "' (text, tsv or csv)");
}

char ParseSeparator(std::string_view value) {
    // The size is in bytes, so a character that takes several in UTF-8 is refused.
    if (value.size() != 1) throw UsageError("the separator must be one character, not '" + std::string(value) + "'");
    return value[0];
}

}  // namespace

KeyOptions ParseKeyOptions(const std::vector<std::string>& arguments) {
    KeyOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // One dash isn't enough for an option, so -3 is an entry even before "--". The size test
        // guards the read of argument[1].
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || argument[1] != '-') {
            options.entries.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after --help, so a bad option later still throws.
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        // Only the first '=' splits, and without one the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (name == "--format" || name == "--separator") {
            // The next argument is taken as the value whatever it looks like, even "--".
            if (++i == arguments.size()) throw UsageError(std::string(name) + " needs a value");
            value = arguments[i];
        }
        if (name == "--format") {
            options.format = ParseFormat(value);
        } else if (name == "--separator") {
            options.separator = ParseSeparator(value);
        } else {
            throw UsageError("unknown option '" + std::string(argument) + "'");
        }
    }
    if (options.entries.empty()) {
        // Two digits each, so 7 becomes "07". The braces make a string of two characters, where
        // parentheses would mean a count and a character.
        for (int entry = 0; entry < 100; ++entry)
            options.entries.push_back(std::string{char('0' + entry / 10), char('0' + entry % 10)});
    }
    return options;
}
