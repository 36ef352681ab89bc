/*
 * Checks that one block of cells reaches the clipboard as tab-separated text and as an HTML table.
 * Each case runs through the two text builders first, then through the mime data, which must carry
 * both results unchanged. Leading spaces go in both forms, while escaping belongs to the HTML
 * alone.
 */
#include "grid_clipboard.h"

#include "param_name.h"
#include "qt_printing.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

struct Case : NamedCase {
    CellBlock block;
    QString plain;
    // The rows of the HTML table.
    QString rows;
};

// Tabs and newlines separate but never terminate: a row of three empty cells gives two tabs, and
// the last row has no newline after it.
const Case cases[] = {
    {{"OneCellLosesItsLeadingSpaces"}, {{"   37.04"}}, "37.04", "<tr><td>37.04</td></tr>"},
    {{"TrialNumbersAndARowOfValues"},
     {{"     1", "     2"}, {"   37.04", "   36.98"}},
     "1\t2\n37.04\t36.98",
     "<tr><td>1</td><td>2</td></tr><tr><td>37.04</td><td>36.98</td></tr>"},
    {{"EmptyCellsKeepTheirPlaces"},
     {{"", "  5", ""}, {"", "", ""}},
     "\t5\t\n\t\t",
     "<tr><td></td><td>5</td><td></td></tr><tr><td></td><td></td><td></td></tr>"},
    {{"InnerAndTrailingSpacesStayCyrillicToo"},
     {{"НИЖН. МЕТКА, h2 (мм) "}},
     "НИЖН. МЕТКА, h2 (мм) ",
     "<tr><td>НИЖН. МЕТКА, h2 (мм) </td></tr>"},
    {{"OnlySpacesAreLeadingSpaces"}, {{"\t 1.5E-5"}}, "\t 1.5E-5", "<tr><td>\t 1.5E-5</td></tr>"},
    {{"MarkupIsEscapedInHtmlOnly"}, {{" a<b & \"c\""}}, "a<b & \"c\"", "<tr><td>a&lt;b &amp; &quot;c&quot;</td></tr>"},
};

class GridClipboardTest : public ::testing::TestWithParam<Case> {};

TEST_P(GridClipboardTest, PlainTextAndHtmlTable)
{
    const Case& c = GetParam();
    EXPECT_EQ(BlockAsPlainText(c.block), c.plain);
    const QString html = BlockAsHtml(c.block);
    // The rows must follow the table tag directly, so an attribute or whitespace between them
    // fails the match.
    EXPECT_TRUE(html.contains("<table>" + c.rows + "</table>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));

    const std::unique_ptr<QMimeData> data = BlockAsMimeData(c.block);
    EXPECT_EQ(data->text(), c.plain);
    // Comparing with the whole string also covers the markup around the table.
    EXPECT_EQ(data->html(), html);
    EXPECT_TRUE(data->hasFormat("text/plain"));
    EXPECT_TRUE(data->hasFormat("text/html"));
}

INSTANTIATE_TEST_SUITE_P(Blocks, GridClipboardTest, ::testing::ValuesIn(cases), ParamName());

}  // namespace
