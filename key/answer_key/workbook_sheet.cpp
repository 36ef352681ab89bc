#include "workbook_sheet.h"

#include "roster_file_kind.h"
#include "shown_text.h"
#include "translated_message.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace lab5 {

namespace {

// The largest sheet spreadsheets make, and the cells kept of it, empty
// ones that pad a row included: far more than a whole faculty's list.
constexpr std::size_t MaxRows = 1048576;
constexpr std::size_t MaxColumns = 16384;
constexpr std::size_t MaxCells = 2 * 1024 * 1024;

RosterTextError TooLarge()
{
    return RosterTextError(Formatted(Translated("its sheet holds more than %s cells, far more than a group's list"),
                                     {std::to_string(MaxCells)}));
}

// Products of counts, which overflow a 32-bit size (WebAssembly's) where a
// sheet breaks its bounds.
std::uint64_t Wide(std::size_t count)
{
    return count;
}

// A count or an index as an attribute gives it: digits alone, any larger
// than limit taken as limit + 1; nothing where it holds no number.
std::optional<std::size_t> Number(std::string_view text, std::size_t limit)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t number = 0;
    for (const char c : text) {
        number = number * 10 + std::size_t(c - '0');
        if (number > limit)
            return limit + 1;
    }
    return number;
}

// The rows read so far, as records, within the bounds of a sheet.
class SheetRows {
public:
    // The row at line (from 1) with its cells from column 1, times times
    // over (on the lines after it); a row with no text is left out.
    void Add(std::size_t line, std::vector<std::string>& cells, std::size_t times)
    {
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        if (cells.empty() || times == 0)
            return;
        if (line + times - 1 > MaxRows)
            throw TooLarge();
        width_ = std::max(width_, cells.size());
        if (Wide(records_.size() + times) * width_ > MaxCells)
            throw TooLarge();
        for (const std::string& cell : cells)
            Charge(Wide(cell.size()) * (times - 1));
        for (std::size_t i = 0; i < times; ++i)
            records_.push_back({line + i, cells});
    }

    // Counts bytes of text about to be kept, before they are copied.
    void Charge(std::uint64_t bytes)
    {
        bytes_ += static_cast<std::size_t>(std::min<std::uint64_t>(bytes, WorkbookInflatedLimit + 1));
        if (bytes_ > WorkbookInflatedLimit)
            throw TooLarge();
    }

    std::vector<DelimitedRecord> Records() &&
    {
        for (DelimitedRecord& record : records_)
            record.fields.resize(width_);
        return std::move(records_);
    }

private:
    std::vector<DelimitedRecord> records_;
    std::size_t width_ = 0;
    std::size_t bytes_ = 0;
};

// A handler that knows the names of the elements it is inside.
class ElementStack : public XmlHandler {
public:
    void Start(std::string_view name, const XmlAttributes& attributes) final
    {
        const std::string parent = open_.empty() ? std::string() : open_.back();
        open_.emplace_back(name);
        Opened(name, parent, attributes);
    }
    void Text(std::string_view text) final
    {
        if (!open_.empty())
            Texted(open_.back(), text);
    }
    void End() final
    {
        if (open_.empty())
            return;
        const std::string name = std::move(open_.back());
        open_.pop_back();
        Closed(name);
    }

protected:
    std::size_t Depth() const { return open_.size(); }
    virtual void Opened(std::string_view name, std::string_view parent, const XmlAttributes& attributes) = 0;
    virtual void Texted(std::string_view, std::string_view) {}
    virtual void Closed(std::string_view) {}

private:
    std::vector<std::string> open_;
};

// An element's subtree whose text is not the cell's: from its depth on.
class Skipped {
public:
    bool Active() const { return depth_ != 0; }
    void Enter(std::size_t depth)
    {
        if (depth_ == 0)
            depth_ = depth;
    }
    // At the end of an element that was at depth + 1.
    void Leave(std::size_t depthAfter)
    {
        if (depthAfter < depth_)
            depth_ = 0;
    }

private:
    std::size_t depth_ = 0;
};

struct SheetName {
    std::string name;
    std::string id;  // the relationship of its part, in .xlsx
};

std::string SheetList(const std::vector<SheetName>& sheets)
{
    std::string list;
    for (const SheetName& sheet : sheets) {
        if (!list.empty())
            list += ", ";
        list += Formatted(Translated("'%s'"), {ShownText(sheet.name)});
    }
    return list;
}

// The sheet asked for among the workbook's, or its first.
const SheetName& ChosenSheet(const std::vector<SheetName>& sheets, const std::optional<std::string>& asked)
{
    if (sheets.empty())
        throw RosterTextError(Translated("it is a workbook with no sheet"));
    if (!asked)
        return sheets.front();
    const auto found =
        std::find_if(sheets.begin(), sheets.end(), [&](const SheetName& sheet) { return sheet.name == *asked; });
    if (found == sheets.end())
        throw RosterTextError(
            Formatted(Translated("it has no sheet '%s'; its sheets are %s"), {ShownText(*asked), SheetList(sheets)}));
    return *found;
}

// Office Open XML: xl/workbook.xml names the sheets, in order, each by a
// relationship that xl/_rels/workbook.xml.rels points to its part; the
// texts of cells are mostly in the shared strings, by their index.

class XlsxSheets : public ElementStack {
public:
    std::vector<SheetName> sheets;

private:
    void Opened(std::string_view name, std::string_view parent, const XmlAttributes& attributes) override
    {
        if (name == "sheet" && parent == "sheets")
            sheets.push_back(
                {std::string(AttributeValue(attributes, "name")), std::string(AttributeValue(attributes, "id"))});
    }
};

// The parts the workbook's relationships point to, by their ids, and its
// shared strings' part.
class XlsxRelationships : public ElementStack {
public:
    std::map<std::string, std::string, std::less<>> parts;
    std::string sharedStrings = "xl/sharedStrings.xml";

private:
    void Opened(std::string_view name, std::string_view, const XmlAttributes& attributes) override
    {
        if (name != "Relationship")
            return;
        const std::string part = PartName(AttributeValue(attributes, "Target"));
        parts[std::string(AttributeValue(attributes, "Id"))] = part;
        if (AttributeValue(attributes, "Type").ends_with("/sharedStrings"))
            sharedStrings = part;
    }

    // A target from the folder xl/, or from the archive's root.
    static std::string PartName(std::string_view target)
    {
        return target.starts_with('/') ? std::string(target.substr(1)) : "xl/" + std::string(target);
    }
};

// The texts of <t> in each <si>, in runs or not, leaving out the phonetic
// readings (<rPh>) of East Asian text.
class XlsxSharedStrings : public ElementStack {
public:
    std::vector<std::string> strings;

private:
    void Opened(std::string_view name, std::string_view, const XmlAttributes&) override
    {
        if (name == "si")
            strings.emplace_back();
        else if (name == "rPh")
            phonetic_.Enter(Depth());
    }
    void Texted(std::string_view element, std::string_view text) override
    {
        if (element == "t" && !phonetic_.Active() && !strings.empty()) {
            bytes_ += text.size();
            if (bytes_ > WorkbookInflatedLimit)
                throw TooLarge();
            strings.back() += text;
        }
    }
    void Closed(std::string_view) override { phonetic_.Leave(Depth()); }

    Skipped phonetic_;
    std::size_t bytes_ = 0;
};

// A column as a cell's reference names it, "C7" being 3; 0 where it names
// none.
std::size_t ReferencedColumn(std::string_view reference)
{
    std::size_t column = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + std::size_t(c - 'A' + 1);
        if (column > MaxColumns)
            return MaxColumns + 1;
    }
    return column;
}

class XlsxSheet : public ElementStack {
public:
    explicit XlsxSheet(const std::vector<std::string>& strings)
        : strings_(strings)
    {
    }
    SheetRows rows;

private:
    void Opened(std::string_view name, std::string_view parent, const XmlAttributes& attributes) override
    {
        if (name == "row") {
            line_ = Number(AttributeValue(attributes, "r"), MaxRows).value_or(line_ + 1);
            cells_.clear();
            column_ = 0;
        } else if (name == "c" && parent == "row") {
            const std::size_t referenced = ReferencedColumn(AttributeValue(attributes, "r"));
            column_ = referenced != 0 ? referenced : column_ + 1;
            type_ = AttributeValue(attributes, "t");
            text_.clear();
            inCell_ = true;
        } else if (name == "rPh") {
            phonetic_.Enter(Depth());
        }
    }
    void Texted(std::string_view element, std::string_view text) override
    {
        if ((element == "v" || element == "t") && !phonetic_.Active())
            text_ += text;
    }
    void Closed(std::string_view name) override
    {
        phonetic_.Leave(Depth());
        if (name == "c" && inCell_)
            Place();
        else if (name == "row")
            rows.Add(line_, cells_, 1);
    }

    // The cell's text as the spreadsheet shows it.
    void Place()
    {
        inCell_ = false;
        std::string text = std::move(text_);
        if (type_ == "s") {
            const auto index = Number(text, strings_.size());
            text = index && *index < strings_.size() ? strings_[*index] : std::string();
        } else if (type_ == "b") {
            text = text == "1" ? "TRUE" : "FALSE";
        }
        if (text.empty())
            return;
        if (column_ > MaxColumns)
            throw TooLarge();
        rows.Charge(text.size());
        if (cells_.size() < column_)
            cells_.resize(column_);
        cells_[column_ - 1] = std::move(text);
    }

    const std::vector<std::string>& strings_;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    std::string type_;
    std::string text_;
    bool inCell_ = false;  // a cell of a row
    std::vector<std::string> cells_;
    Skipped phonetic_;
};

std::vector<DelimitedRecord> ReadXlsx(WorkbookParts& parts, const std::optional<std::string>& asked)
{
    XlsxSheets workbook;
    parts.Read("xl/workbook.xml", workbook);
    const SheetName& chosen = ChosenSheet(workbook.sheets, asked);
    XlsxRelationships relationships;
    parts.Read("xl/_rels/workbook.xml.rels", relationships);
    const auto part = relationships.parts.find(chosen.id);
    if (part == relationships.parts.end())
        throw WorkbookError(WorkbookDamage::Zip, "xl/_rels/workbook.xml.rels");
    XlsxSharedStrings shared;
    if (parts.Has(relationships.sharedStrings))
        parts.Read(relationships.sharedStrings, shared);
    XlsxSheet sheet(shared.strings);
    parts.Read(part->second, sheet);
    return std::move(sheet.rows).Records();
}

// OpenDocument: content.xml holds every sheet, a <table:table> each, its
// rows and cells repeated by a count where they are the same (so that the
// empty rest of a sheet is one row); a cell's text is its paragraphs, one
// line each, with runs of white space as one space and <text:s> for the
// spaces beyond.
class OdsContent : public ElementStack {
public:
    explicit OdsContent(const std::optional<std::string>& asked)
        : asked_(asked)
    {
    }
    std::vector<SheetName> sheets;
    std::string body;  // what the document is: spreadsheet, text...
    bool found = false;
    SheetRows rows;

private:
    void Opened(std::string_view name, std::string_view parent, const XmlAttributes& attributes) override
    {
        if (skipped_.Active())
            return;
        if (parent == "body" && body.empty())
            body = name;
        if (name == "table" && parent == "spreadsheet") {
            sheets.push_back({std::string(AttributeValue(attributes, "name")), {}});
            chosen_ = !found && (asked_ ? sheets.back().name == *asked_ : sheets.size() == 1);
            found |= chosen_;
            return;
        }
        if (!chosen_)
            return;
        if (inCell_ && (name == "annotation" || name == "table")) {
            skipped_.Enter(Depth());
        } else if (name == "table-row" && !inCell_) {
            rowTimes_ = Number(AttributeValue(attributes, "number-rows-repeated"), MaxRows).value_or(1);
            cells_.clear();
            column_ = 0;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            inCell_ = true;
            inParagraph_ = 0;
            cellTimes_ = Number(AttributeValue(attributes, "number-columns-repeated"), MaxColumns).value_or(1);
            text_.clear();
            paragraphs_ = 0;
        } else if (inCell_ && (name == "p" || name == "h")) {
            if (paragraphs_++ > 0)
                Append("\n");
            ++inParagraph_;
            spaced_ = true;
        } else if (inCell_ && name == "s") {
            const std::size_t spaces = Number(AttributeValue(attributes, "c"), WorkbookInflatedLimit).value_or(1);
            Append(std::string(std::min(spaces, WorkbookInflatedLimit + 1 - text_.size()), ' '));
        } else if (inCell_ && name == "tab") {
            Append("\t");
        } else if (inCell_ && name == "line-break") {
            Append("\n");
        }
    }
    void Texted(std::string_view, std::string_view text) override
    {
        if (!inCell_ || skipped_.Active() || inParagraph_ == 0)
            return;
        for (const char c : text) {
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (space && spaced_)
                continue;
            Append(std::string_view(space ? " " : &c, 1));
            spaced_ = space;
        }
    }
    void Closed(std::string_view name) override
    {
        if (skipped_.Active()) {
            skipped_.Leave(Depth());
            return;
        }
        if (name == "table" && chosen_) {
            chosen_ = false;
        } else if (inCell_ && (name == "p" || name == "h")) {
            --inParagraph_;
        } else if (chosen_ && inCell_ && (name == "table-cell" || name == "covered-table-cell")) {
            inCell_ = false;
            Place();
        } else if (chosen_ && name == "table-row") {
            rows.Add(line_, cells_, rowTimes_);
            line_ = std::min(line_ + rowTimes_, MaxRows + 1);
        }
    }

    void Append(std::string_view text)
    {
        if (text_.size() + text.size() > WorkbookInflatedLimit)
            throw TooLarge();
        text_ += text;
        spaced_ = false;
    }

    void Place()
    {
        if (!text_.empty()) {
            if (column_ + cellTimes_ > MaxColumns)
                throw TooLarge();
            rows.Charge(Wide(text_.size()) * cellTimes_);
            cells_.resize(column_ + cellTimes_);
            std::fill(cells_.begin() + std::ptrdiff_t(column_), cells_.end(), text_);
        }
        column_ = std::min(column_ + cellTimes_, MaxColumns + 1);
    }

    const std::optional<std::string>& asked_;
    bool chosen_ = false;
    Skipped skipped_;
    std::size_t line_ = 1;
    std::size_t rowTimes_ = 1;
    std::vector<std::string> cells_;
    std::size_t column_ = 0;
    bool inCell_ = false;
    std::size_t cellTimes_ = 1;
    std::string text_;
    std::size_t paragraphs_ = 0;
    std::size_t inParagraph_ = 0;  // paragraphs open in the cell
    bool spaced_ = false;          // the text so far ends in white space of a run
};

std::vector<DelimitedRecord> ReadOds(WorkbookParts& parts, const std::optional<std::string>& asked)
{
    OdsContent content(asked);
    parts.Read("content.xml", content);
    if (content.body == "text")
        throw NotATable(Translated("an OpenDocument text document (.odt)"));
    if (content.body == "presentation")
        throw NotATable(Translated("an OpenDocument presentation (.odp)"));
    if (content.body != "spreadsheet")
        throw NotATable(Translated("an OpenDocument file with no sheet in it"));
    if (!content.found)
        ChosenSheet(content.sheets, asked);
    return std::move(content.rows).Records();
}

}  // namespace

std::optional<WorkbookDamage> InflatedDamage(std::size_t before, std::size_t inflated, std::size_t packed)
{
    if (before + inflated > WorkbookInflatedLimit)
        return WorkbookDamage::Inflated;
    if (inflated > WorkbookRatioFrom && inflated / WorkbookRatioLimit > packed)
        return WorkbookDamage::Ratio;
    return std::nullopt;
}

RosterTextError WorkbookError(WorkbookDamage damage, std::string_view part)
{
    const std::string shown = ShownText(part);
    switch (damage) {
    case WorkbookDamage::Zip:
        if (part.empty())
            return RosterTextError(Translated("it is a zip archive that is damaged or packed in a way that is not "
                                              "read; save the list as CSV or .xlsx again"));
        return RosterTextError(
            Formatted(Translated("its part %s is missing or damaged; save the list as CSV or .xlsx again"), {shown}));
    case WorkbookDamage::Inflated:
        return RosterTextError(Formatted(Translated("it unpacks to more than %s MB, which no group's list does"),
                                         {std::to_string(WorkbookInflatedLimit / (1024 * 1024))}));
    case WorkbookDamage::Ratio:
        return RosterTextError(Formatted(Translated("its part %s unpacks to more than %s times its packed size, as "
                                                    "no sheet does: it is taken for a zip bomb"),
                                         {shown, std::to_string(WorkbookRatioLimit)}));
    case WorkbookDamage::Xml:
        return RosterTextError(Formatted(Translated("its part %s is not well-formed XML"), {shown}));
    case WorkbookDamage::DocumentType:
        return RosterTextError(Formatted(
            Translated("its part %s declares a document type, which no workbook does: it is not read"), {shown}));
    }
    return RosterTextError(Formatted(Translated("its part %s is not well-formed XML"), {shown}));
}

bool WorkbookPartWanted(std::string_view name)
{
    if (name == "content.xml" || name == "xl/workbook.xml" || name == "xl/_rels/workbook.xml.rels"
        || name == "xl/sharedStrings.xml")
        return true;
    constexpr std::string_view sheets = "xl/worksheets/";
    return name.starts_with(sheets) && name.ends_with(".xml") && name.find('/', sheets.size()) == std::string::npos;
}

std::vector<DelimitedRecord> ReadWorkbookSheet(WorkbookParts& parts, const std::optional<std::string>& sheet)
{
    if (parts.Has("xl/workbook.xml"))
        return ReadXlsx(parts, sheet);
    if (parts.Has("content.xml"))
        return ReadOds(parts, sheet);
    if (parts.Has("word/document.xml"))
        throw NotATable(Translated("a Word document (.docx)"));
    if (parts.Has("ppt/presentation.xml"))
        throw NotATable(Translated("a PowerPoint presentation (.pptx)"));
    throw NotATable(Translated("a zip archive with no sheet in it"));
}

}  // namespace lab5
