#include "grid_clipboard.h"

#include "qt_printing.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    CellBlock block;
    QString plain;
    // The rows of the HTML table.
    QString rows;
};

const Case cases[] = {
    {"one cell loses its leading spaces", {{"   37.04"}}, "37.04", "<tr><td>37.04</td></tr>"},
    {"trial numbers and a row of values",
     {{"     1", "     2"}, {"   37.04", "   36.98"}},
     "1\t2\n37.04\t36.98",
     "<tr><td>1</td><td>2</td></tr><tr><td>37.04</td><td>36.98</td></tr>"},
    {"empty cells keep their places",
     {{"", "  5", ""}, {"", "", ""}},
     "\t5\t\n\t\t",
     "<tr><td></td><td>5</td><td></td></tr><tr><td></td><td></td><td></td></tr>"},
    {"inner and trailing spaces stay, Cyrillic too",
     {{"НИЖН. МЕТКА, h2 (мм) "}},
     "НИЖН. МЕТКА, h2 (мм) ",
     "<tr><td>НИЖН. МЕТКА, h2 (мм) </td></tr>"},
    {"only spaces are leading spaces", {{"\t 1.5E-5"}}, "\t 1.5E-5", "<tr><td>\t 1.5E-5</td></tr>"},
    {"markup characters are escaped in HTML only",
     {{" a<b & \"c\""}},
     "a<b & \"c\"",
     "<tr><td>a&lt;b &amp; &quot;c&quot;</td></tr>"},
};

class GridClipboardTest : public ::testing::TestWithParam<Case> {};

TEST_P(GridClipboardTest, PlainTextAndHtmlTable)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BlockAsPlainText(c.block), c.plain);
    const QString html = BlockAsHtml(c.block);
    EXPECT_TRUE(html.contains("<table>" + c.rows + "</table>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));

    const std::unique_ptr<QMimeData> data = BlockAsMimeData(c.block);
    EXPECT_EQ(data->text(), c.plain);
    EXPECT_EQ(data->html(), html);
    EXPECT_TRUE(data->hasFormat("text/plain"));
    EXPECT_TRUE(data->hasFormat("text/html"));
}

INSTANTIATE_TEST_SUITE_P(Blocks, GridClipboardTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
