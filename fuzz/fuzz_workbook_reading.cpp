// A workbook read from arbitrary bytes, as lab5-key reads it with libzip
// and expat, and from arbitrary XML parts. The first byte picks the input's
// kind (its value modulo 4): the rest is a whole archive; or the parts of an
// .xlsx (its workbook, relationships, shared strings and sheet, split at
// null bytes) or the content.xml of an .ods, read with expat; or that
// content.xml as the key page hands over the events of its XML.
// Properties: any input gives a roster or a RosterTextError, within the
// bounds of a sheet; every record of a sheet is as wide as the others; every
// student has a name, the entry of the number, and a line on the sheet.
#include "fuzz_check.h"
#include "record_book_entry.h"
#include "roster_reading.h"
#include "workbook_file.h"
#include "workbook_sheet.h"
#include "xml_reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

using namespace lab5;

namespace {

// Parts in memory, read with expat or replayed as the page's events.
class MemoryParts : public WorkbookParts {
public:
    MemoryParts(std::map<std::string, std::string, std::less<>> parts, bool replayed)
        : parts_(std::move(parts))
        , replayed_(replayed)
    {
    }
    bool Has(std::string_view name) const override { return parts_.contains(name); }
    void Read(std::string_view name, XmlHandler& handler) override
    {
        const auto part = parts_.find(name);
        if (part == parts_.end())
            throw WorkbookError(WorkbookDamage::Zip, name);
        if (replayed_) {
            ReplayXmlEvents(part->second, handler);
            return;
        }
        XmlReading xml(handler, name);
        xml.Parse(part->second.data(), static_cast<int>(part->second.size()), true);
    }

private:
    std::map<std::string, std::string, std::less<>> parts_;
    bool replayed_;
};

void CheckRoster(const Roster& roster, const std::string& where)
{
    for (const RosterStudent& student : roster.students) {
        FuzzCheck(student.line > 0, "a student on no line: " + where);
        FuzzCheck(!student.name.empty(), "a student with no name: " + where);
        FuzzCheck(EntryFromRecordBookNumber(student.number) == student.entry, "a student's entry: " + where);
    }
}

void CheckParts(MemoryParts& parts, const std::string& where)
{
    std::vector<DelimitedRecord> records;
    try {
        records = ReadWorkbookSheet(parts, std::nullopt);
    } catch (const RosterTextError&) {
        return;
    }
    for (const DelimitedRecord& record : records)
        FuzzCheck(record.fields.size() == records.front().fields.size(), "rows of different widths: " + where);
    CheckRoster(ReadRosterRecords(records), where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string where = Printable(rest);
    switch (data[0] % 4) {
    case 0:
        try {
            CheckRoster(ReadWorkbookRoster(rest, {}, std::nullopt), where);
        } catch (const RosterTextError&) {
        }
        break;
    case 1: {
        constexpr std::array<const char*, 4> names = {
            "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};
        std::map<std::string, std::string, std::less<>> parts;
        std::size_t start = 0;
        for (const char* name : names) {
            const std::size_t end = std::min(rest.find('\0', start), rest.size());
            parts[name] = rest.substr(std::min(start, rest.size()), end - std::min(start, rest.size()));
            start = end + 1;
        }
        MemoryParts memory(std::move(parts), false);
        CheckParts(memory, where);
        break;
    }
    default: {
        MemoryParts memory({{"content.xml", rest}}, data[0] % 4 == 3);
        CheckParts(memory, where);
        break;
    }
    }
    return 0;
}
