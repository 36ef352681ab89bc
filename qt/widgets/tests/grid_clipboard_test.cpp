#include "grid_clipboard.h"

#include "qt_printing.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// The rule itself is copied_cells' (rules/tests); here Qt's strings and
// the MIME data carry it.
TEST(GridClipboardTest, MimeDataCarriesBothForms)
{
    const CellBlock block = {{"     1", "     2"}, {"   37,04", "   НИЖН."}};
    EXPECT_EQ(BlockAsPlainText(block), u"1\t2\n37,04\tНИЖН.");
    const QString html = BlockAsHtml(block);
    EXPECT_TRUE(html.contains(u"<table><tr><td>1</td><td>2</td></tr><tr><td>37,04</td><td>НИЖН.</td></tr></table>"))
        << html.toStdString();

    const std::unique_ptr<QMimeData> data = BlockAsMimeData(block);
    EXPECT_EQ(data->text(), BlockAsPlainText(block));
    EXPECT_EQ(data->html(), html);
    EXPECT_TRUE(data->hasFormat("text/plain"));
    EXPECT_TRUE(data->hasFormat("text/html"));
}

}  // namespace
