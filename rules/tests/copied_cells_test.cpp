/*
 * Runs each block of cells through both clipboard forms and compares them with the expected texts.
 * A case gives only the table's rows; the test adds the tags around them.
 */
#include "copied_cells.h"

#include "param_name.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

// The base comes first in the initialiser, so each case opens with its name in braces of its own.
struct Case : NamedCase {
    CellRows rows;
    std::string plain;
    // The rows of the HTML table.
    std::string html;
};

// Three empty cells still give two tabs, and a row of them gives a line of its own. A leading tab
// is not a space, so it stays, and so does the space behind it.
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

class CopiedCellsTest : public ::testing::TestWithParam<Case> {};

TEST_P(CopiedCellsTest, PlainTextAndHtmlTable)
{
    const Case& c = GetParam();
    EXPECT_EQ(CellsAsPlainText(c.rows), c.plain);
    const std::string html = CellsAsHtml(c.rows);
    // Searching with the body and table tags on both sides makes sure that the table has no
    // further rows and the body nothing else.
    EXPECT_NE(html.find("<body><table>" + c.html + "</table></body>"), std::string::npos) << html;
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// Makes one test of each case, so that a failure in one block leaves the others to run.
INSTANTIATE_TEST_SUITE_P(Blocks, CopiedCellsTest, ::testing::ValuesIn(cases), ParamName());

}  // namespace
