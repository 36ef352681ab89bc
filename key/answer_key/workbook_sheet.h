#pragma once
// A workbook as spreadsheets save it (.xlsx of Office Open XML, .ods of
// OpenDocument: a zip of XML parts), read as the rows of one of its sheets,
// each cell as its text, the rows as the records of the same sheet saved
// as CSV would be. The zip and the XML are read by whoever holds them
// (lab5-key with libzip and expat, the key page with the browser), through
// WorkbookParts.
#include "delimited_records.h"
#include "roster_reading.h"
#include "xml_events.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab5 {

// The parts read unpack, together, to no more than a roster's text may
// hold; a part that unpacks to more than WorkbookRatioLimit times its packed
// size, once past WorkbookRatioFrom bytes, is no sheet's (XML of a sheet
// packs to about a tenth) but a zip bomb's.
constexpr std::size_t WorkbookInflatedLimit = RosterSizeLimit;
constexpr std::size_t WorkbookRatioLimit = 100;
constexpr std::size_t WorkbookRatioFrom = 1024 * 1024;

// What keeps a workbook's zip or its XML from being read.
enum class WorkbookDamage {
    Zip,           // the archive, or a part of it, cannot be unpacked
    Inflated,      // its parts unpack beyond WorkbookInflatedLimit
    Ratio,         // a part unpacks beyond WorkbookRatioLimit times its size
    Xml,           // a part is no well-formed XML
    DocumentType,  // a part declares a document type, which might expand
};

// Which limit a part breaks that has unpacked so far to inflated bytes of
// its packed ones, after the parts before it unpacked to before: Inflated or
// Ratio; nothing within them.
std::optional<WorkbookDamage> InflatedDamage(std::size_t before, std::size_t inflated, std::size_t packed);

// The error for the damage, in part (empty for the archive as a whole).
RosterTextError WorkbookError(WorkbookDamage damage, std::string_view part);

// The archive's parts, by their names in it.
class WorkbookParts {
public:
    virtual ~WorkbookParts() = default;
    virtual bool Has(std::string_view name) const = 0;
    // Hands the part's XML to the handler; throws the RosterTextError of
    // WorkbookError where it cannot.
    virtual void Read(std::string_view name, XmlHandler& handler) = 0;
};

// Whether ReadWorkbookSheet may read the part: the key page unpacks and
// hands over only these.
bool WorkbookPartWanted(std::string_view name);

// The rows of the sheet named sheet, or of the first, each record's line
// its row's number: its cells' texts as the spreadsheet shows them (numbers
// in .xlsx as it stores them, which for a record-book number is how it
// shows it too), every row as wide as the widest, rows with no text left
// out. Throws RosterTextError for an archive that holds no workbook (saying
// what it holds), a sheet it does not have, a sheet of more cells than a
// roster may hold, or what the parts' reading throws.
std::vector<DelimitedRecord> ReadWorkbookSheet(WorkbookParts& parts, const std::optional<std::string>& sheet);

}  // namespace lab5
