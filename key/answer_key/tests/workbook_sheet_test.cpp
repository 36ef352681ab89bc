// A workbook's sheet read from the events of its XML, as the key page hands
// them over: the cells' texts as the spreadsheet shows them, on their rows'
// lines, every row as wide as the widest, within a sheet's bounds.
#include "workbook_sheet.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace lab5;

namespace {

using PartMap = std::map<std::string, std::string, std::less<>>;
using Rows = std::vector<std::pair<std::size_t, std::vector<std::string>>>;

// Parts as their events, in the key page's marks: S for a start, A name=
// value for an attribute, T for text, E for an end, each after a | .
class EventParts : public WorkbookParts {
public:
    explicit EventParts(PartMap parts)
        : parts_(std::move(parts))
    {
    }
    bool Has(std::string_view name) const override { return parts_.contains(name); }
    void Read(std::string_view name, XmlHandler& handler) override
    {
        const auto part = parts_.find(name);
        if (part == parts_.end())
            throw WorkbookError(WorkbookDamage::Zip, name);
        ReplayXmlEvents(Marked(part->second), handler);
    }

private:
    // "|Sname|Aattr=value|Ttext|E" as the page's bytes.
    static std::string Marked(std::string_view written)
    {
        std::string events;
        for (std::size_t at = 0; at < written.size();) {
            const std::size_t end = std::min(written.find('|', at + 1), written.size());
            const std::string_view event = written.substr(at + 1, end - at - 1);
            if (event.starts_with('S')) {
                events += '\x01' + std::string(event.substr(1));
            } else if (event.starts_with('A')) {
                const std::size_t equals = event.find('=');
                events +=
                    '\x02' + std::string(event.substr(1, equals - 1)) + '\x03' + std::string(event.substr(equals + 1));
            } else if (event.starts_with('T')) {
                events += '\x05' + std::string(event.substr(1));
            } else if (event.starts_with('E')) {
                events += '\x06';
            }
            at = end;
        }
        return events;
    }

    PartMap parts_;
};

Rows RowsOf(const std::vector<DelimitedRecord>& records)
{
    Rows rows;
    for (const DelimitedRecord& record : records)
        rows.emplace_back(record.line, record.fields);
    return rows;
}

Rows OdsRows(const std::string& table, const std::optional<std::string>& sheet = std::nullopt)
{
    EventParts parts(PartMap{{std::string("content.xml"), "|Sdocument-content|Sbody|Sspreadsheet" + table + "|E|E|E"}});
    return RowsOf(ReadWorkbookSheet(parts, sheet));
}

std::string Cell(const std::string& paragraphs, const std::string& attributes = "")
{
    return "|Stable-cell" + attributes + paragraphs + "|E";
}

}  // namespace

// Repeated rows and cells stand for as many; the empty rest of the sheet,
// repeated a million times, costs nothing; a cell's paragraphs are its
// lines, white space runs are one space but for <text:s>, a comment is no
// text of the cell; covered cells of a merge keep the columns in place.
TEST(WorkbookSheet, OdsCellsAsTheSpreadsheetShowsThem)
{
    const std::string table = "|Stable|Aname=Лист1"
                              "|Stable-row"
                              + Cell("|Sp|TФИО|E") + Cell("|Sp|TНомер|E")
                              + "|E"
                                "|Stable-row|Anumber-rows-repeated=2|E"
                                "|Stable-row"
                              + Cell("|Sp|T  Иванов\n   Иван |Ss|Ac=2|E|Tмл.|E|Sannotation|Sp|Tпроверить|E|E")
                              + Cell("|Sp|T2023-|Sspan|T0437|E|E")
                              + "|E"
                                "|Stable-row"
                              + Cell("|Sp|TЁлкина|E|Sp|TАлёна|E") + "|Scovered-table-cell|E" + Cell("|Sp|T05|E")
                              + "|E"
                                "|Stable-row"
                              + Cell("|Sp|Tx|E", "|Anumber-columns-repeated=2")
                              + "|E"
                                "|Stable-row|Anumber-rows-repeated=1048570"
                              + Cell("", "|Anumber-columns-repeated=1024")
                              + "|E"
                                "|E";
    EXPECT_EQ(OdsRows(table),
              (Rows{{1, {"ФИО", "Номер", ""}},
                    {4, {"Иванов Иван   мл.", "2023-0437", ""}},
                    {5, {"Ёлкина\nАлёна", "", "05"}},
                    {6, {"x", "x", ""}}}));
}

// The first sheet, or the one named; a name it has not is told with those
// it has.
TEST(WorkbookSheet, OdsSheetByName)
{
    const std::string tables = "|Stable|Aname=Справка|Stable-row" + Cell("|Sp|Tзаметка|E") + "|E|E"
                               + "|Stable|Aname=ПМ-23|Stable-row" + Cell("|Sp|TИванов|E") + "|E|E";
    EXPECT_EQ(OdsRows(tables), (Rows{{1, {"заметка"}}}));
    EXPECT_EQ(OdsRows(tables, "ПМ-23"), (Rows{{1, {"Иванов"}}}));
    try {
        OdsRows(tables, "Нет");
        FAIL() << "a sheet it does not have";
    } catch (const RosterTextError& error) {
        EXPECT_STREQ(error.what(), "it has no sheet 'Нет'; its sheets are 'Справка', 'ПМ-23'");
    }
}

// A row of text repeated beyond any sheet, or one cell's spaces beyond any
// roster, is refused before it is built.
TEST(WorkbookSheet, OdsRepeatsBeyondASheetAreRefused)
{
    for (const std::string& table : {"|Stable|Stable-row|Anumber-rows-repeated=1048577" + Cell("|Sp|Tx|E") + "|E|E",
                                     "|Stable|Stable-row|Anumber-rows-repeated=100000"
                                         + Cell("|Sp|Tx|E", "|Anumber-columns-repeated=16384") + "|E|E",
                                     "|Stable|Stable-row" + Cell("|Sp|Ss|Ac=99999999999|E|E") + "|E|E"})
        EXPECT_THROW(OdsRows(table), RosterTextError) << table;
}

// Office Open XML: the sheets' order and their parts by the relationships;
// shared strings (in runs, without phonetic readings), inline strings,
// numbers and booleans; cells placed by their references, rows by theirs.
TEST(WorkbookSheet, XlsxCellsByReference)
{
    EventParts parts(PartMap{
        {"xl/workbook.xml", "|Sworkbook|Ssheets|Ssheet|Aname=Справка|Aid=rId2|E|Ssheet|Aname=ПМ-23|Aid=rId1|E|E|E"},
        {"xl/_rels/workbook.xml.rels",
         "|SRelationships|SRelationship|AId=rId1|ATarget=worksheets/sheet2.xml|E"
         "|SRelationship|AId=rId2|ATarget=/xl/worksheets/sheet1.xml|E"
         "|SRelationship|AId=rId3|AType=http://x/sharedStrings|ATarget=strings.xml|E|E"},
        {"xl/strings.xml", "|Ssst|Ssi|St|Tнет|E|E|Ssi|Sr|St|TИванов |E|E|Sr|St|TИван|E|E|SrPh|St|Tイワン|E|E|E|E"},
        {"xl/worksheets/sheet1.xml", "|Sworksheet|SsheetData|Srow|Sc|At=s|Sv|T0|E|E|E|E|E"},
        {"xl/worksheets/sheet2.xml",
         "|Sworksheet|SsheetData"
         "|Srow|Ar=2|Sc|Ar=C2|At=s|Sv|T1|E|E|Sc|Ar=A2|Sv|T20230437|E|E|E"
         "|Srow|Sc|At=inlineStr|Sis|St|TПетров|E|E|E|Sc|At=b|Sv|T1|E|E|Sc|Sf|TA1|E|Sv|T5|E|E|E"
         "|E|E"},
    });
    EXPECT_EQ(RowsOf(ReadWorkbookSheet(parts, std::nullopt)), (Rows{{1, {"нет"}}}));
    EXPECT_EQ(RowsOf(ReadWorkbookSheet(parts, "ПМ-23")),
              (Rows{{2, {"20230437", "", "Иванов Иван"}}, {3, {"Петров", "TRUE", "5"}}}));
}

// What holds no workbook is named; the page's damage is told as lab5-key's.
TEST(WorkbookSheet, ArchivesWithoutASheet)
{
    for (const auto& [part, what] : std::vector<std::pair<std::string, std::string>>{
             {"word/document.xml", "a Word document (.docx)"}, {"notes.txt", "a zip archive with no sheet in it"}}) {
        EventParts parts(PartMap{{part, std::string("|Sdocument|E")}});
        try {
            ReadWorkbookSheet(parts, std::nullopt);
            FAIL() << part;
        } catch (const RosterTextError& error) {
            EXPECT_EQ(error.what(), "it is " + what + ", not a table; save the list as CSV or .xlsx");
        }
    }
    EventParts text(
        PartMap{{std::string("content.xml"), "|Sdocument-content|Sbody|Stext|Sp|TИванов;2023-0437|E|E|E|E"}});
    EXPECT_THROW(ReadWorkbookSheet(text, std::nullopt), RosterTextError);
}
