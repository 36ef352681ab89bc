// What the key page calls: the answer key of lab5-key, the same C++, for the
// entries and failed presses the page hands over one text at a time, or for
// the students of a roster file handed over as its bytes, laid out in the
// formats lab5-key writes. The page draws and downloads the texts
// it reads back through the accessors below.
#include "answer_key.h"
#include "failed_presses.h"
#include "key_options.h"
#include "key_requests.h"
#include "measurement_table.h"
#include "roster_file_kind.h"
#include "roster_reading.h"
#include "shown_text.h"
#include "stream_formats.h"
#include "translated_message.h"
#include "workbook_sheet.h"
#include "xml_events.h"

#include <algorithm>
#include <emscripten.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace lab5;

namespace {

std::vector<std::string> Entries;
std::vector<std::string> FailedBefore;
// The roster whose students replace the entries, and its file's name.
std::optional<Roster> RosterRead;
std::string RosterName;
// A workbook's columns and sheet (empty for the first) until its parts
// have come; the names of all its parts, and the events of those read.
RosterColumns WorkbookColumns;
std::string WorkbookSheet;
std::set<std::string, std::less<>> WorkbookNames;
std::map<std::string, std::string, std::less<>> WorkbookEvents;
std::vector<KeyRequest> Requests;
char Separator = '.';
// The page's names of the inputs where the columns, the sheet and the
// failed presses are typed, for the messages about them.
std::string ColumnsInput;
std::string SheetInput;
std::string FailedPressesInput;
// The keys made so far: those of the first requests.
std::vector<AnswerKey> Keys;
// The last text written or the reason the keys could not be made; read back
// with its length, since an entry may hold a null character.
std::string Result;

const char* Returned(std::string_view text)
{
    Result = text;
    return Result.c_str();
}

// The workbook's parts as the page hands them over: the events of its XML,
// as the browser's parser read it.
class PageParts : public WorkbookParts {
public:
    bool Has(std::string_view name) const override { return WorkbookNames.contains(name); }
    void Read(std::string_view name, XmlHandler& handler) override
    {
        const auto part = WorkbookEvents.find(name);
        if (part == WorkbookEvents.end())
            throw WorkbookError(WorkbookDamage::Zip, name);
        ReplayXmlEvents(part->second, handler);
    }
};

void ForgetWorkbook()
{
    WorkbookNames.clear();
    WorkbookEvents.clear();
}

}  // namespace

extern "C" {

// Starts a new set of entries and failed presses, with no roster.
EMSCRIPTEN_KEEPALIVE void Lab5KeyClear()
{
    Entries.clear();
    FailedBefore.clear();
    RosterRead.reset();
    RosterName.clear();
    ForgetWorkbook();
    Requests.clear();
    Keys.clear();
}

// The page's names of its inputs of the columns, the sheet and the failed
// presses, which its messages name where lab5-key names its options.
EMSCRIPTEN_KEEPALIVE void Lab5KeyNameInputs(const char* columns, int columnsLength, const char* sheet, int sheetLength,
                                            const char* failed, int failedLength)
{
    ColumnsInput.assign(columns, static_cast<std::size_t>(columnsLength));
    SheetInput.assign(sheet, static_cast<std::size_t>(sheetLength));
    FailedPressesInput.assign(failed, static_cast<std::size_t>(failedLength));
}

// The largest roster file read, in bytes; the page refuses a larger one
// before handing it over, as lab5-key does.
EMSCRIPTEN_KEEPALIVE double Lab5KeyRosterSizeLimit()
{
    return static_cast<double>(RosterSizeLimit);
}

// Reads the roster file named name from its bytes, with its columns as
// --columns takes them (empty for the first two) and the sheet of a
// workbook as --sheet does (empty for the first): returns the number of
// rows that gave no student, each told by Lab5KeyRosterProblem as lab5-key
// tells it, or -1 when the columns or the file cannot be taken
// (Lab5KeyResult says why, in lab5-key's words, in Russian). A zip archive
// returns -2: its parts come through Lab5KeyWorkbookEntry and
// Lab5KeyWorkbookPart, and Lab5KeyReadWorkbook reads them.
EMSCRIPTEN_KEEPALIVE int Lab5KeyReadRoster(const char* name, int nameLength, const char* bytes, int length,
                                           const char* columns, int columnsLength, const char* sheet, int sheetLength)
{
    Keys.clear();
    Requests.clear();
    RosterRead.reset();
    ForgetWorkbook();
    RosterName = lab5::ShownText(std::string_view(name, static_cast<std::size_t>(nameLength)));
    RosterColumns chosen;
    try {
        const std::string_view columnsText(columns, static_cast<std::size_t>(columnsLength));
        if (!columnsText.empty())
            chosen = ParseColumns(columnsText, ColumnsInput);
    } catch (const UsageError& error) {
        Returned(lab5::ShownText(error.what()));
        return -1;
    }
    const std::string_view file(bytes, static_cast<std::size_t>(length));
    try {
        if (RosterFileKindOf(file) == RosterFileKind::Zip) {
            WorkbookColumns = chosen;
            WorkbookSheet.assign(sheet, static_cast<std::size_t>(sheetLength));
            return -2;
        }
        if (sheetLength > 0)
            throw SheetOfText(SheetInput);
        RosterRead = ReadRoster(file, chosen);
    } catch (const RosterTextError& error) {
        Returned(UnreadableRosterMessage(RosterName, error.what()));
        return -1;
    }
    return static_cast<int>(RosterRead->problems.size());
}

// A part of the workbook by its name in the zip, each of them: returns
// whether the page should unpack it and hand its XML over.
EMSCRIPTEN_KEEPALIVE int Lab5KeyWorkbookEntry(const char* name, int length)
{
    const std::string_view part(name, static_cast<std::size_t>(length));
    WorkbookNames.emplace(part);
    return WorkbookPartWanted(part) ? 1 : 0;
}

// Which limit a part breaks that has unpacked so far to inflated bytes of
// packed ones, after the parts before it unpacked to before: a
// WorkbookDamage's number, or -1 within them. The page stops unpacking
// there.
EMSCRIPTEN_KEEPALIVE int Lab5KeyInflatedDamage(double before, double inflated, double packed)
{
    const auto size = [](double bytes) {
        return bytes >= static_cast<double>(WorkbookInflatedLimit) * 2 ? WorkbookInflatedLimit * 2
                                                                       : static_cast<std::size_t>(bytes);
    };
    const auto damage = InflatedDamage(size(before), size(inflated), size(packed));
    return damage ? static_cast<int>(*damage) : -1;
}

// The part's XML as the events ReplayXmlEvents takes.
EMSCRIPTEN_KEEPALIVE void Lab5KeyWorkbookPart(const char* name, int nameLength, const char* events, int length)
{
    WorkbookEvents[std::string(name, static_cast<std::size_t>(nameLength))] =
        std::string(events, static_cast<std::size_t>(length));
}

// Reads the workbook's sheet from the parts handed over, as
// Lab5KeyReadRoster reads a text, or tells why it cannot: damage, when not
// -1, is a WorkbookDamage's number, that the page met in part (its name;
// empty for the archive).
EMSCRIPTEN_KEEPALIVE int Lab5KeyReadWorkbook(int damage, const char* part, int partLength)
{
    try {
        if (damage >= 0)
            throw WorkbookError(static_cast<WorkbookDamage>(damage),
                                std::string_view(part, static_cast<std::size_t>(partLength)));
        PageParts parts;
        const std::optional<std::string> sheet =
            WorkbookSheet.empty() ? std::nullopt : std::optional<std::string>(WorkbookSheet);
        RosterRead = ReadRosterRecords(ReadWorkbookSheet(parts, sheet), WorkbookColumns);
    } catch (const RosterTextError& error) {
        ForgetWorkbook();
        Returned(UnreadableRosterMessage(RosterName, error.what()));
        return -1;
    }
    ForgetWorkbook();
    return static_cast<int>(RosterRead->problems.size());
}

EMSCRIPTEN_KEEPALIVE const char* Lab5KeyRosterProblem(int index)
{
    if (!RosterRead || index < 0 || static_cast<std::size_t>(index) >= RosterRead->problems.size())
        return Returned("");
    return Returned(DescribedProblem(RosterName, RosterRead->problems[static_cast<std::size_t>(index)]));
}

EMSCRIPTEN_KEEPALIVE void Lab5KeyAddEntry(const char* text, int length)
{
    Entries.emplace_back(text, static_cast<std::size_t>(length));
}

// A press that failed before each entry, in the order of the presses.
EMSCRIPTEN_KEEPALIVE void Lab5KeyAddFailedPress(const char* text, int length)
{
    FailedBefore.emplace_back(text, static_cast<std::size_t>(length));
}

// Sets out the keys to make: the roster's students', or else the entries',
// or 00 to 99 when no entry was added, as lab5-key does, each made after the
// failed presses with the separator. Returns their number, or -1 when the
// roster holds no student (Lab5KeyResult says so). Lab5KeyMakeNext makes
// them, a few at a time, so that the page can draw between.
EMSCRIPTEN_KEEPALIVE int Lab5KeyMake(int separator)
{
    Keys.clear();
    Requests.clear();
    if (RosterRead && RosterRead->students.empty()) {
        Returned(EmptyRosterMessage(RosterName));
        return -1;
    }
    Requests =
        RosterRead ? RequestsOf({}, &*RosterRead) : RequestsOf(Entries.empty() ? DefaultEntries() : Entries, nullptr);
    Separator = static_cast<char>(separator);
    // Room for every key at once: a roster of a whole faculty's keys would
    // otherwise be copied as they grow, the module's memory then as large.
    Keys.reserve(Requests.size());
    return static_cast<int>(Requests.size());
}

// Makes the next count keys set out, or the rest where fewer are left;
// returns the number made so far, or -1 when a failed press would have given
// a table (Lab5KeyResult says so), which makes no keys at all.
EMSCRIPTEN_KEEPALIVE int Lab5KeyMakeNext(int count)
{
    const lab5::NumberFormat format{Separator};
    const std::size_t end = std::min(Requests.size(), Keys.size() + static_cast<std::size_t>(std::max(count, 0)));
    try {
        while (Keys.size() < end)
            Keys.push_back(MakeAnswerKey(Requests[Keys.size()].entry, format, FailedBefore));
    } catch (const NotAFailedPress& error) {
        Keys.clear();
        Requests.clear();
        Returned(lab5::ShownText(NotAFailedPressMessage(FailedPressesInput, error.press)));
        return -1;
    }
    return static_cast<int>(Keys.size());
}

// The keys made from first on, count of them, in a format (0 text, 1 tsv,
// 2 csv: KeyFormat's numbers), each under its student's name for a roster;
// each key is written once, so the page takes the whole file in parts.
// Another format, or keys not made, write nothing.
EMSCRIPTEN_KEEPALIVE const char* Lab5KeyWrite(int format, int first, int count)
{
    std::string out;
    if (format >= static_cast<int>(KeyFormat::Text) && format <= static_cast<int>(KeyFormat::Csv) && first >= 0) {
        const std::size_t end =
            std::min(Keys.size(), static_cast<std::size_t>(first) + static_cast<std::size_t>(std::max(count, 0)));
        for (std::size_t i = static_cast<std::size_t>(first); i < end; ++i)
            WriteInFormat(out, static_cast<KeyFormat>(format), Keys[i], Requests[i].student);
    }
    return Returned(out);
}

// A text from outside, such as a file's name, as lab5-key shows it; read
// back as the result.
EMSCRIPTEN_KEEPALIVE void Lab5KeyShowText(const char* text, int length)
{
    Returned(lab5::ShownText(std::string_view(text, static_cast<std::size_t>(length))));
}

// The labels of the lines of a key laid out for people (the trial numbers'
// empty), each ended by a line break, for the page's own layout on a narrow
// screen.
EMSCRIPTEN_KEEPALIVE const char* Lab5KeyLineLabels()
{
    std::string labels;
    for (std::string_view label : KeyLineLabels) {
        labels += label;
        labels += '\n';
    }
    return Returned(labels);
}

// A made key's table as the page lays it out on a narrow screen: a line per
// line of the key laid out for people, its cells after a tab each, with the
// cells' leading spaces left out; nothing for a key that gives no table.
EMSCRIPTEN_KEEPALIVE const char* Lab5KeyCells(int index)
{
    std::string cells;
    if (index >= 0 && static_cast<std::size_t>(index) < Keys.size() && !Keys[static_cast<std::size_t>(index)].failed) {
        for (int line = 0; line < KeyLines; ++line) {
            for (const std::string& cell : KeyLineCells(Keys[static_cast<std::size_t>(index)], line)) {
                cells += '\t';
                cells += CellValue(cell);
            }
            cells += '\n';
        }
    }
    return Returned(cells);
}

EMSCRIPTEN_KEEPALIVE const char* Lab5KeyResult()
{
    return Result.c_str();
}
EMSCRIPTEN_KEEPALIVE int Lab5KeyResultLength()
{
    return static_cast<int>(Result.size());
}
}
