/*
 * Turns the command line of lab5-key into a KeyOptions, or throws a UsageError with a translated
 * message. ParseKeyOptions walks the arguments once, handing the values of --format, --separator
 * and --columns to their own parsers. Rules that involve several options are checked after the
 * walk, because options may come in any order. Without entries or a roster, the default entries
 * are filled in last.
 */
#include "key_options.h"

#include "decimal_separator.h"
#include "translated_message.h"

#include <string_view>

namespace lab5 {

const char* KeyUsage()
{
    // The format names, option names and default entries are repeated here by hand from
    // ParseFormat, ParseKeyOptions and DefaultEntries, so a change there needs one here too.
    return Translated("usage: lab5-key [--separator C] [--after-failed TEXT ...] [--format text|tsv|csv]\n"
                      "                [--] [ENTRY ...]\n"
                      "       lab5-key [--separator C] [--after-failed TEXT ...] --format pdf\n"
                      "                --output FILE [--] [ENTRY ...]\n"
                      "       lab5-key --roster FILE [--columns NAME,NUMBER] [--sheet NAME]\n"
                      "                [other options]\n"
                      "Prints the measurement table that lab5 shows for each entry after a fresh start\n"
                      "(with no entries: 00 to 99). \"--\" ends the options, so entries like -3 can follow.\n"
                      "  --roster FILE   a group's list (csv or tsv, UTF-8 or Windows-1251, or a\n"
                      "                  workbook, xlsx or ods; - is standard input): each\n"
                      "                  student's table under the name, for the last two digits\n"
                      "                  of the record-book number\n"
                      "  --columns NAME,NUMBER\n"
                      "                  the roster's columns of names and numbers (default 1,2)\n"
                      "  --sheet NAME    the workbook's sheet that holds the list (default: the\n"
                      "                  first)\n"
                      "  --separator C   decimal separator (default: the regional settings)\n"
                      "  --format F      text (default, for people), tsv or csv (for programs),\n"
                      "                  or pdf (a printable A4 document)\n"
                      "  --output FILE   where the pdf is written (required with pdf, pdf only);\n"
                      "                  - is standard output\n"
                      "  --after-failed TEXT\n"
                      "                  a press with TEXT failed before each entry was typed\n"
                      "                  (repeatable, in the order of the presses); a failure by\n"
                      "                  overflow has drawn a value, which changes the table\n"
                      "Exit status: 0 every entry gave a table and all was written; 1 some entry\n"
                      "or roster row failed, the roster gave a warning or no student, or the\n"
                      "output could not be written whole; 2 bad usage, a roster that cannot be\n"
                      "read, or an --output that is the roster; 141 (SIGPIPE) a reader such as\n"
                      "head stopped before all was written (1 where SIGPIPE is ignored, and on\n"
                      "Windows).\n");
}

namespace {

KeyFormat ParseFormat(std::string_view value)
{
    // Names match exactly, so "PDF" is refused.
    if (value == "text")
        return KeyFormat::Text;
    if (value == "tsv")
        return KeyFormat::Tsv;
    if (value == "csv")
        return KeyFormat::Csv;
    if (value == "pdf")
        return KeyFormat::Pdf;
    throw UsageError(Formatted(Translated("unknown format '%s' (text, tsv, csv or pdf)"), {value}));
}

// The separator keeps the rule of every number text (IsDecimalSeparator);
// the message says which part of it the value breaks.
char ParseSeparator(std::string_view value)
{
    // The size counts bytes, so a character that takes several bytes in UTF-8 is refused here too,
    // as is an empty value.
    if (value.size() != 1)
        throw UsageError(Formatted(Translated("the separator must be one character, not '%s'"), {value}));
    if (IsDecimalSeparator(value[0]))
        return value[0];
    // A plain char may be signed; without the cast a byte such as 160 would count as negative and
    // be reported as -96.
    const unsigned char separator = static_cast<unsigned char>(value[0]);
    if (separator <= ' ' || separator > '~')
        throw UsageError(
            Formatted(Translated("the separator must be a printable ASCII character other than space, not byte %s"),
                      {std::to_string(separator)}));
    throw UsageError(Formatted(Translated("the separator cannot be a digit, a sign or E, not '%s'"), {value}));
}

}  // namespace

// Two different columns as NAME,NUMBER, each counted from 1 and of at most
// four digits, which no spreadsheet's width exceeds.
RosterColumns ParseColumns(std::string_view value, std::string_view typedIn)
{
    // Built once up front, because both the lambda and the missing comma below throw it.
    const UsageError unreadable(
        Formatted(Translated("%s takes two column numbers from 1, as NAME,NUMBER, not '%s'"), {typedIn, value}));
    auto column = [&unreadable](std::string_view text) {
        std::size_t number = 0;
        // Text that is empty, too long or not all digits leaves number at 0, so it is refused
        // together with a typed 0. Leading zeros are accepted: "02" is column 2.
        if (text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos) {
            for (const char c : text)
                number = number * 10 + std::size_t(c - '0');
        }
        if (number == 0)
            throw unreadable;
        return number;
    };
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        throw unreadable;
    // The split is at the first comma, so "1,2,3" leaves "2,3" for the second column and is
    // refused for its comma.
    const RosterColumns columns{column(value.substr(0, comma)), column(value.substr(comma + 1))};
    // The numbers are compared, not the texts, so "1,01" is refused as well.
    if (columns.name == columns.number)
        throw UsageError(Formatted(Translated("%s needs two different columns, not '%s'"), {typedIn, value}));
    return columns;
}

KeyOptions ParseKeyOptions(const std::vector<std::string>& arguments)
{
    KeyOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only two leading dashes make an option. An empty text, "-" and "-3" are entries even
        // before "--", while an entry such as "--3" needs "--" before it.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || argument[1] != '-') {
            options.entries.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help") {
            // Parsing goes on after --help, so a bad option later on the line is still reported.
            options.help = true;
            continue;
        }
        // Without an equals sign, substr takes the whole argument as the name. With one, the value
        // is all that follows the first, so "--sheet=a=b" names the sheet "a=b".
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (name == "--format" || name == "--separator" || name == "--output" || name == "--after-failed"
                   || name == "--roster" || name == "--columns" || name == "--sheet") {
            // The next argument is the value whatever it looks like, even "--" or another option.
            // An unknown name is not in the list above, so it takes no value and ends at the error
            // below.
            if (++i == arguments.size())
                throw UsageError(Formatted(Translated("%s needs a value"), {name}));
            value = arguments[i];
        }
        if (name == "--format") {
            options.format = ParseFormat(value);
        } else if (name == "--separator") {
            options.separator = ParseSeparator(value);
        } else if (name == "--output") {
            if (value.empty())
                throw UsageError(Formatted(Translated("%s needs a file name"), {name}));
            options.output = value;
        } else if (name == "--after-failed") {
            // Each use adds a text, in the order given, and an empty one is allowed. For the other
            // options that take a value, the last use wins.
            options.failedBefore.emplace_back(value);
        } else if (name == "--roster") {
            if (value.empty())
                throw UsageError(Formatted(Translated("%s needs a file name"), {name}));
            options.roster = value;
        } else if (name == "--columns") {
            options.columns = ParseColumns(value);
        } else if (name == "--sheet") {
            if (value.empty())
                throw UsageError(Formatted(Translated("%s needs a sheet's name"), {name}));
            options.sheet = value;
        } else {
            throw UsageError(Formatted(Translated("unknown option '%s'"), {argument}));
        }
    }
    // Help can be asked for with an incomplete command, so this check and the next are skipped for
    // it; the roster checks below are not.
    if (!options.help && options.format == KeyFormat::Pdf && options.output.empty())
        throw UsageError(Translated("--format pdf needs --output FILE"));
    if (!options.help && options.format != KeyFormat::Pdf && !options.output.empty())
        throw UsageError(Translated("--output is only for --format pdf; the other formats go to standard output"));
    if (options.roster && !options.entries.empty())
        throw UsageError(Translated("give entries or a roster, not both"));
    if (options.columns && !options.roster)
        throw UsageError(Translated("--columns is only for --roster"));
    if (options.sheet && !options.roster)
        throw UsageError(Translated("--sheet is only for --roster"));
    // An empty entry typed on the command line still counts as an entry, so it does not bring in
    // the defaults.
    if (options.entries.empty() && !options.roster)
        options.entries = DefaultEntries();
    return options;
}

std::vector<std::string> DefaultEntries()
{
    std::vector<std::string> entries;
    // Both digits are written out, so 7 gives "07" and the entries have the form of a number's
    // last two digits.
    for (int entry = 0; entry < 100; ++entry)
        entries.push_back(std::string{char('0' + entry / 10), char('0' + entry % 10)});
    return entries;
}

}  // namespace lab5
