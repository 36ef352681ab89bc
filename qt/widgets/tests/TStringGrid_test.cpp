/*
 * Drives a string grid with mouse and key events and looks at the current cell, the selection, the
 * clipboard, the accessibility interfaces and the rendered pixels. The base fixture builds a 6 x 4
 * grid whose first column and row are headers; the derived ones fill it with texts for copying or
 * set apart the test that draws glyphs. The helpers and the grid name a cell (column, row),
 * whereas Qt's model and table interface take the row first, so the order changes at each such
 * call. Tests that depend on the focus call ShowFocused, and the image tests work on a grab of the
 * whole control.
 */
#include "qt/widgets/TStringGrid.h"

#include "accessible_header_cells.h"
#include "exceptions.h"
#include "qt_printing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lab5;

namespace {

// The measurement table's shape: 6 x 4 cells, header column 190 wide, data
// columns 55, rows 35, in a 475 x 149 control that just holds them.
class TStringGridTest : public ::testing::Test {
protected:
    TStringGridTest()
    {
        grid.SetColCount(6);
        grid.SetRowCount(4);
        grid.SetDefaultRowHeight(35);
        grid.ColWidths[0] = 190;
        for (int column = 1; column < 6; ++column)
            grid.ColWidths[column] = 55;
        // With a 1-pixel line after each cell, the columns take 190 + 5 * 55 + 6 = 471 pixels and
        // the rows 4 * 35 + 4 = 144.
        grid.setGeometry(10, 10, 475, 149);
        QPalette colours = grid.palette();
        // Fixed colours let the painting tests expect exact pixels whatever palette the platform
        // brings.
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
        colours.setColor(QPalette::HighlightedText, Qt::white);
        grid.setPalette(colours);
    }

    void ShowFocused()
    {
        grid.show();
        grid.activateWindow();
        // The focus is asked for only once the window is active, since a widget in an inactive
        // window does not have the keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        ASSERT_TRUE(grid.hasFocus());
    }

    // The cell without its grid lines, in viewport coordinates.
    QRect CellRect(int column, int row) const { return grid.visualRect(grid.model()->index(row, column)); }

    QPoint CellCentre(int column, int row) const { return CellRect(column, row).center(); }

    // The cell in the rendered control.
    QRect CellOnImage(int column, int row) const
    {
        // The rendered image includes the control's frame, while visualRect counts from the
        // viewport inside it, so the corner has to be mapped.
        const QRect cell = CellRect(column, row);
        return QRect(grid.viewport()->mapTo(&grid, cell.topLeft()), cell.size());
    }

    void Click(int column, int row)
    {
        // An item view receives its mouse events on the viewport, so the click is sent there and
        // not to the grid itself.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(column, row));
    }

    void Drag(QPoint from, QPoint to)
    {
        // Both points are cells, x the column and y the row, and not pixels. The pointer jumps
        // from the first to the last in a single move.
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(from.x(), from.y()));
        QTest::mouseMove(grid.viewport(), CellCentre(to.x(), to.y()));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(to.x(), to.y()));
    }

    // The selected cells as (column, row), row by row.
    std::vector<QPoint> Selected() const
    {
        // Header cells are asked about too, so one that was wrongly selected would show up in the
        // list.
        std::vector<QPoint> cells;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column = 0; column < grid.ColCount(); ++column)
                if (grid.selectionModel()->isSelected(grid.model()->index(row, column)))
                    cells.emplace_back(column, row);
        return cells;
    }

    TStringGrid grid;
};

TEST_F(TStringGridTest, StartsEmptyWithTheCurrentCellOnTheFirstDataCell)
{
    // Column 0 and row 0 are headers, which makes (1, 1) the first data cell.
    EXPECT_EQ(grid.CurrentCell(), QPoint(1, 1));
    EXPECT_EQ(Selected(), std::vector<QPoint>{QPoint(1, 1)});
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(grid.Cells[column][row].Text(), "");
    EXPECT_EQ(int(grid.ColWidths[0]), 190);
    EXPECT_EQ(int(grid.ColWidths[3]), 55);
    // A new grid is asked, as it has none of the fixture's settings.
    EXPECT_EQ(TStringGrid().DefaultColWidth(), 64);
}

TEST_F(TStringGridTest, TheCellsFitTheControlWithoutScrollBars)
{
    grid.show();
    // The frame takes 2 pixels on each side: 475 - 4 = 471 and 149 - 4 = 145. The cells thus fill
    // the width exactly and leave one pixel spare below.
    EXPECT_EQ(grid.viewport()->size(), QSize(471, 145));
    // Each cell is followed by its 1-pixel grid line.
    EXPECT_EQ(CellRect(0, 0), QRect(0, 0, 190, 35));
    // right() is the last pixel inside the cell, so adding 2 steps past it and past the grid line:
    // the last column starts at 415 and ends at 469, and 469 + 2 = 471.
    EXPECT_EQ(CellRect(5, 3).right() + 2, 471);
    EXPECT_EQ(CellRect(5, 3).bottom() + 2, 144);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
}

TEST_F(TStringGridTest, WritingACellChangesThatCellOnlyAndTellsTheViewAboutItAlone)
{
    // The spy listens to the model, so it counts the very signals that a view would get: one for
    // each of the two writes.
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    grid.Cells[2][3] = std::string("   37,04");
    grid.Cells[0][1] = "ТОЛЩИНА ПЛАСТИНЫ, (мм)";
    EXPECT_EQ(grid.Cells[2][3].Text(), "   37,04");
    EXPECT_EQ(grid.Cells[0][1].Text(), QStringLiteral(u"ТОЛЩИНА ПЛАСТИНЫ, (мм)"));
    EXPECT_EQ(grid.Cells[3][2].Text(), "");
    ASSERT_EQ(changes.size(), 2);
    const QModelIndex cell = grid.model()->index(3, 2);
    // The signal's first two arguments are the corners of the changed area; when both are the same
    // cell, nothing else was reported as changed.
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), cell);
    EXPECT_EQ(changes[0][1].value<QModelIndex>(), cell);
    // Columns run from 0 to 5, so 6 is the first one outside.
    EXPECT_THROW(grid.Cells[6][0] = "x", Exception);
}

TEST_F(TStringGridTest, ScreenReadersGetTheTextsAndTheRowLabelsAsHeaders)
{
    grid.Cells[0][2] = "ВЕРХ.МЕТКА, h1 (мм)";
    grid.Cells[1][0] = "     1";
    grid.Cells[1][2] = "   12";
    EXPECT_EQ(grid.model()->index(2, 1).data(Qt::DisplayRole).toString(), "   12");
    EXPECT_EQ(grid.model()->index(2, 1).data(Qt::AccessibleTextRole).toString(), "   12");
    // A vertical section is a row and takes its label from the fixed column, here Cells[0][2]; a
    // horizontal section is a column and takes its label from the fixed row, here Cells[1][0].
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral(u"ВЕРХ.МЕТКА, h1 (мм)"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "     1");
}

TEST_F(TStringGridTest, AccessibilityPresentsATableOfTheCellsWithTheRowLabelsAsRowHeaders)
{
    grid.setAccessibleName("Таблица измерений");
    grid.Cells[0][2] = "ВЕРХ.МЕТКА, h1 (мм)";
    grid.Cells[3][0] = "     3";
    grid.Cells[3][2] = "   36.98";
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral(u"Таблица измерений"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4) << "the hidden Qt headers add no rows or columns";
    EXPECT_EQ(cells->columnCount(), 6);

    // The row comes first here: (2, 3) is the cell written above as Cells[3][2].
    QAccessibleInterface* value = cells->cellAt(2, 3);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(QAccessible::Name), "   36.98");
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral(u"ВЕРХ.МЕТКА, h1 (мм)"));
    // A cell that was not written still has an interface, with an empty name.
    EXPECT_EQ(cells->cellAt(1, 3)->text(QAccessible::Name), "");

    // The headers are reached from the data cell itself, as a screen reader does it: its row's
    // label stands in column 0 and its column's label in row 0.
    const QList<QAccessibleInterface*> rowHeaders = KeptByQt(value->tableCellInterface()->rowHeaderCells());
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), QStringLiteral(u"ВЕРХ.МЕТКА, h1 (мм)"));
    const QList<QAccessibleInterface*> columnHeaders = KeptByQt(value->tableCellInterface()->columnHeaderCells());
    ASSERT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), "     3");
}

TEST_F(TStringGridTest, ClickAndArrowsMoveTheCurrentCellWithinTheDataCells)
{
    ShowFocused();
    // The focus is dropped so that the click has to bring it back.
    grid.clearFocus();
    Click(3, 2);
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.CurrentCell(), QPoint(3, 2));
    EXPECT_EQ(Selected(), std::vector<QPoint>{QPoint(3, 2)});

    // Each entry goes on from the cell the one before it reached, starting at (3, 2). A repeated
    // cell marks an edge: Up at row 1, Left at column 1 and Down at row 3 stay where they are,
    // while Home and End move within the row.
    const struct {
        Qt::Key key;
        QPoint expected;
    } moves[] = {
        {Qt::Key_Right, {4, 2}},
        {Qt::Key_Up, {4, 1}},
        {Qt::Key_Up, {4, 1}},
        {Qt::Key_Left, {3, 1}},
        {Qt::Key_Left, {2, 1}},
        {Qt::Key_Left, {1, 1}},
        {Qt::Key_Left, {1, 1}},
        {Qt::Key_Down, {1, 2}},
        {Qt::Key_Down, {1, 3}},
        {Qt::Key_Down, {1, 3}},
        {Qt::Key_Home, {1, 3}},
        {Qt::Key_End, {5, 3}},
    };
    for (const auto& move : moves) {
        QTest::keyClick(&grid, move.key);
        EXPECT_EQ(grid.CurrentCell(), move.expected) << "after key " << move.key;
    }

    Click(0, 2);
    EXPECT_EQ(grid.CurrentCell(), QPoint(5, 3)) << "a header cell never becomes current";
}

TEST_F(TStringGridTest, DraggingSelectsARangeOfDataCells)
{
    ShowFocused();
    Drag({2, 1}, {4, 3});
    EXPECT_EQ(grid.CurrentCell(), QPoint(4, 3));
    std::vector<QPoint> range;
    // Built in the order in which Selected lists the cells, so that the two vectors can be
    // compared directly.
    for (int row = 1; row <= 3; ++row)
        for (int column = 2; column <= 4; ++column)
            range.emplace_back(column, row);
    EXPECT_EQ(Selected(), range);

    // The drag ends on the corner header, yet the range stops at the nearest data cell, (1, 1),
    // and covers the 2 x 2 cells from there to (2, 2).
    Drag({2, 2}, {0, 0});
    EXPECT_EQ(grid.CurrentCell(), QPoint(1, 1));
    EXPECT_EQ(Selected(), (std::vector<QPoint>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));

    // Shift extends from where the drag began to the new current cell.
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    // The drag began at (2, 2) and ended at (1, 1); a step to the right leaves column 2 alone,
    // still from row 1 to row 2.
    EXPECT_EQ(grid.CurrentCell(), QPoint(2, 1));
    EXPECT_EQ(Selected(), (std::vector<QPoint>{{2, 1}, {2, 2}}));
}

TEST_F(TStringGridTest, TypingChangesNoCell)
{
    grid.Cells[1][1] = "   37,04";
    grid.Cells[2][1] = "   36,98";
    ShowFocused();
    QTest::keyClicks(&grid, "a1,");
    // Item views commonly use such keys to start or end editing or to activate a cell; here they
    // may not alter a text, move the current cell or take the focus away.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_F2, Qt::Key_Space})
        QTest::keyClick(&grid, key);
    EXPECT_EQ(grid.Cells[1][1].Text(), "   37,04");
    EXPECT_EQ(grid.Cells[2][1].Text(), "   36,98");
    EXPECT_EQ(grid.CurrentCell(), QPoint(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), &grid);
}

// A grid filled as the lab-work window fills its table, for copying.
class TStringGridCopyTest : public TStringGridTest {
protected:
    TStringGridCopyTest()
    {
        grid.Cells[0][1] = "ТОЛЩИНА ПЛАСТИНЫ, (мм)";
        grid.Cells[0][2] = "ВЕРХ.МЕТКА, h1 (мм)";
        grid.Cells[0][3] = "НИЖН. МЕТКА, h2 (мм)";
        // Each data text names its own place, the row before the point and the column after it, so
        // a copied "2.3" shows that it came from row 2, column 3. The leading spaces are there to
        // show whether copying drops them.
        for (int column = 1; column < 6; ++column) {
            grid.Cells[column][0] = "     " + std::to_string(column);
            for (int row = 1; row < 4; ++row)
                grid.Cells[column][row] = "   " + std::to_string(row) + "." + std::to_string(column);
        }
        // Empties the clipboard of what an earlier test left, so that Copied does not read an old
        // copy.
        QGuiApplication::clipboard()->clear();
    }

    static QString Copied() { return QGuiApplication::clipboard()->mimeData()->text(); }
};

TEST_F(TStringGridCopyTest, CtrlCCopiesTheSelectedRangeOrTheCurrentCellAsTextAndHtml)
{
    ShowFocused();
    Drag({2, 1}, {3, 2});
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Tabs part the columns and newlines the rows, without a newline after the last row; the
    // spaces in front of each text are gone.
    EXPECT_EQ(data->text(), "1.2\t1.3\n2.2\t2.3");
    EXPECT_TRUE(
        data->html().contains("<table><tr><td>1.2</td><td>1.3</td></tr><tr><td>2.2</td><td>2.3</td></tr></table>"))
        << data->html().toStdString();
    EXPECT_EQ(grid.CurrentCell(), QPoint(3, 2));
    EXPECT_EQ(Selected().size(), 4u) << "copying leaves the selection as it was";

    Click(5, 3);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(), "3.5");
    // Clears the selection but not the current cell, which is still (5, 3).
    grid.selectionModel()->clearSelection();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(), "3.5") << "the current cell when nothing is selected";
}

// Whatever the mouse does, the highlight, the focus rectangle (the current
// cell) and what Ctrl+C copies stay one and the same. A drag that begins on a
// header cell selects nothing, as a click there does.
TEST_F(TStringGridCopyTest, SelectionCurrentCellAndCopyAgreeAfterEveryDrag)
{
    // Three of the drags begin on a header, so the cell clicked beforehand, (2, 2), stays current
    // and is the one copied. The last begins on data at (3, 3) and runs over the header row at (5,
    // 0): it is held at row 1, giving columns 3 to 5 of rows 1 to 3.
    const struct {
        const char* what;
        std::vector<QPoint> path;
        QPoint current;
        QString copied;
    } drags[] = {
        {"along the header row", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {2, 2}, "2.2"},
        {"down the header column", {{0, 1}, {0, 2}, {0, 3}}, {2, 2}, "2.2"},
        {"from the corner into the data", {{0, 0}, {2, 1}, {3, 3}}, {2, 2}, "2.2"},
        {"from data cells over the header row",
         {{3, 3}, {4, 2}, {5, 0}},
         {5, 1},
         "1.3\t1.4\t1.5\n2.3\t2.4\t2.5\n3.3\t3.4\t3.5"},
    };
    ShowFocused();
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        // Each round starts from the same single cell, so the outcome of one drag does not carry
        // over into the next.
        Click(2, 2);
        QTest::mousePress(
            grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(drag.path.front().x(), drag.path.front().y()));
        // The pointer visits the cells of the path one by one, unlike the single jump in Drag, so
        // the grid also has to cope with the cells on the way.
        for (const QPoint& cell : drag.path)
            QTest::mouseMove(grid.viewport(), CellCentre(cell.x(), cell.y()));
        QTest::mouseRelease(
            grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(drag.path.back().x(), drag.path.back().y()));
        EXPECT_EQ(grid.CurrentCell(), drag.current);
        const std::vector<QPoint> selected = Selected();
        EXPECT_NE(std::find(selected.begin(), selected.end(), grid.CurrentCell()), selected.end())
            << "the current cell is not highlighted with the selection";
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Copied(), drag.copied);
    }
}

TEST_F(TStringGridCopyTest, CtrlASelectsTheDataCellsOnlyAndCtrlCCopiesThemAll)
{
    ShowFocused();
    Click(3, 2);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    std::vector<QPoint> data;
    for (int row = 1; row < 4; ++row)
        for (int column = 1; column < 6; ++column)
            data.emplace_back(column, row);
    // The 3 data rows of 5 columns give 15 cells; the header row and column stay out of the
    // selection.
    EXPECT_EQ(Selected(), data);
    EXPECT_EQ(grid.CurrentCell(), QPoint(3, 2));
    EXPECT_EQ(QApplication::focusWidget(), &grid);

    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(),
              "1.1\t1.2\t1.3\t1.4\t1.5\n"
              "2.1\t2.2\t2.3\t2.4\t2.5\n"
              "3.1\t3.2\t3.3\t3.4\t3.5");
    EXPECT_EQ(grid.Cells[1][1].Text(), "   1.1") << "the cells keep their leading spaces";
}

TEST_F(TStringGridCopyTest, TheContextMenuCopies)
{
    grid.SetCopyCaption(QStringLiteral(u"Копировать"));
    Drag({1, 1}, {1, 3});
    QStringList entries;
    // The menu runs its own event loop; this looks into it and picks the entry.
    QTimer pick;
    pick.setSingleShot(true);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        // The menu is the popup open at this moment, as the slot runs while the menu waits for a
        // choice.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            entries.append(action->text());
            if (action->text() == QStringLiteral(u"Копировать"))
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        }
        // Picking the entry closes the menu; one that is still open is closed here, or its event
        // loop would go on and the test would not end.
        if (menu->isVisible())
            menu->close();
    });
    // Started before the request is sent, because sendEvent does not return while the menu is
    // open; the timeout then comes inside the menu's loop.
    pick.start(0);
    const QPoint at = CellCentre(1, 2);
    // The event carries the position both in the viewport's and in the screen's coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &request);
    // The menu holds this one entry, under the caption set above.
    EXPECT_EQ(entries, QStringList{QStringLiteral(u"Копировать")});
    EXPECT_EQ(Copied(), "1.1\n2.1\n3.1");
}

// The colour of the cell's inner area away from its text.
QColor Ground(const QImage& image, const QRect& cell)
{
    // The text starts at the top left, and the bevel and the focus frame take only the outermost
    // pixel, so two pixels in from the bottom right corner shows the plain ground.
    return image.pixelColor(cell.right() - 2, cell.bottom() - 2);
}

TEST_F(TStringGridTest, HighlightFollowsTheFocus)
{
    grid.Cells[1][0] = "     1";
    // The grid is not shown yet and so lacks the focus, though it already handles the drag; the
    // first image therefore shows the unfocused state.
    Drag({1, 1}, {2, 1});
    const QImage unfocused = grid.grab().toImage();
    EXPECT_EQ(Ground(unfocused, CellOnImage(1, 1)), QColor(0, 0, 128));
    EXPECT_EQ(Ground(unfocused, CellOnImage(2, 1)), QColor(0, 0, 128)) << "current cell highlighted too";
    EXPECT_EQ(Ground(unfocused, CellOnImage(3, 1)), Qt::white);

    ShowFocused();
    const QImage focused = grid.grab().toImage();
    const QRect current = CellOnImage(2, 1);
    EXPECT_EQ(Ground(focused, CellOnImage(1, 1)), QColor(0, 0, 128));
    EXPECT_EQ(Ground(focused, current), Qt::white) << "current cell in normal colours";
    int dots = 0;
    for (int y = current.top(); y <= current.bottom(); ++y)
        dots += focused.pixelColor(current.left(), y) == Qt::black;
    // Dashes and gaps are one pixel each, so about half of the 35 pixels down the left side are
    // black: 17, give or take one.
    EXPECT_NEAR(dots, current.height() / 2, 1) << "dotted focus frame";

    const QRect header = CellOnImage(1, 0);
    EXPECT_EQ(Ground(focused, header).rgb(), grid.palette().color(QPalette::Button).rgb());
    // The raised edge of a header cell is light on its left side and dark on its right.
    EXPECT_EQ(focused.pixel(header.left(), header.center().y()), grid.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(focused.pixel(header.right(), header.center().y()), grid.palette().color(QPalette::Dark).rgb());
}

// Qt's table cells tell a screen reader the view's current index is
// focused, focus or not: the current cell may say so only while the grid has
// the focus, and stays the current cell meanwhile.
TEST_F(TStringGridTest, TheCurrentCellIsFocusedForScreenReadersOnlyWithTheGrid)
{
    // The cell's state is asked for anew at each call, so the answer is that of the moment; the
    // arguments come as (column, row) and are swapped for cellAt.
    const auto focused = [this](int column, int row) {
        return QAccessible::queryAccessibleInterface(&grid)->tableInterface()->cellAt(row, column)->state().focused;
    };
    EXPECT_FALSE(focused(1, 1)) << "before the grid ever had the focus";
    ShowFocused();
    EXPECT_TRUE(focused(1, 1));
    Click(3, 2);
    EXPECT_TRUE(focused(3, 2));
    EXPECT_FALSE(focused(1, 1));

    // Only the focus is taken away: the cell has to stay current, selected and highlighted.
    grid.clearFocus();
    EXPECT_FALSE(focused(3, 2));
    EXPECT_EQ(grid.CurrentCell(), QPoint(3, 2));
    EXPECT_EQ(Selected(), std::vector<QPoint>{QPoint(3, 2)});
    EXPECT_EQ(Ground(grid.grab().toImage(), CellOnImage(3, 2)), QColor(0, 0, 128)) << "highlighted without the focus";

    grid.setFocus();
    EXPECT_TRUE(focused(3, 2));
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.CurrentCell(), QPoint(4, 2)) << "the arrows go on from where the current cell was";
}

// The lines after every column and row, in the header and the data area
// alike, in the grey worked out apart from the program for a face of 245 on
// white with black text: the lightest grey that stands out from white by
// WCAG 2's 3:1. The Windows edition's test expects the same for the same
// colours.
TEST_F(TStringGridTest, GridLinesStandOutFromTheCells)
{
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Button, QColor(245, 245, 245));
    colours.setColor(QPalette::Window, QColor(166, 202, 240));
    grid.setPalette(colours);
    grid.show();
    const QImage image = grid.grab().toImage();
    // Each pixel lies one step beyond a cell's right or bottom side, which is on the line itself,
    // because a cell's rectangle leaves its lines out.
    const struct {
        const char* where;
        QPoint pixel;
    } lines[] = {
        {"after the header column, in a data row", {CellOnImage(0, 2).right() + 1, CellOnImage(0, 2).center().y()}},
        {"between data columns", {CellOnImage(2, 2).right() + 1, CellOnImage(2, 2).center().y()}},
        {"between data rows", {CellOnImage(3, 2).center().x(), CellOnImage(3, 2).bottom() + 1}},
        {"below the header row", {CellOnImage(0, 0).center().x(), CellOnImage(0, 0).bottom() + 1}},
        {"between header cells", {CellOnImage(1, 0).right() + 1, CellOnImage(1, 0).center().y()}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.where);
        // The contrast of 148 with white is about 3.03:1, while 149 already falls just below 3:1.
        EXPECT_EQ(image.pixelColor(line.pixel), QColor(148, 148, 148))
            << qPrintable(image.pixelColor(line.pixel).name());
    }
}

// Columns of the rendered cell that hold any dark (text) pixel.
std::vector<int> InkedColumns(const QImage& image, const QRect& cell)
{
    std::vector<int> columns;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                // Counted from the cell's left side. One dark pixel is enough, so the search goes
                // on with the next column.
                columns.push_back(x - cell.left());
                break;
            }
    return columns;
}

// Drawn texts, whose glyphs come from the machine's fonts.
class TStringGridFonts : public TStringGridTest {};

TEST_F(TStringGridFonts, ALongTextStartsTwoPixelsInAndIsCutAtTheCellsEdge)
{
    // Twenty letters in 55 pixels would leave less than 3 pixels for each, so this text is bound
    // to be longer than the cell.
    grid.Cells[1][2] = "WWWWWWWWWWWWWWWWWWWW";
    grid.Cells[3][2] = "W";
    const QImage image = grid.grab().toImage();
    const QRect cell = CellOnImage(1, 2);
    const std::vector<int> inked = InkedColumns(image, cell);
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.front(), 2);
    // The text begins at offset 2; the further pixel allows for the blank space a glyph may have
    // on its left.
    EXPECT_LE(inked.front(), 3);
    EXPECT_GE(inked.back(), cell.width() - 3) << "drawn up to the edge, not elided short of it";
    EXPECT_TRUE(InkedColumns(image, CellOnImage(2, 2)).empty()) << "nothing spills into the next cell";
    EXPECT_TRUE(InkedColumns(image, CellOnImage(1, 3)).empty()) << "nothing wraps into the next row";
    // The column keeps its width; the long text does not stretch it.
    EXPECT_EQ(int(grid.ColWidths[1]), 55);

    // Starts from a large value, and the loop lowers it to the topmost dark row of the single
    // letter, counted from the top of its cell.
    int top = cell.bottom();
    const QRect single = CellOnImage(3, 2);
    for (int y = single.top(); y <= single.bottom(); ++y)
        for (int x = single.left(); x <= single.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                top = std::min(top, y - single.top());
    // The text is set in from the top by the same 2 pixels as from the left.
    EXPECT_GE(top, 2);
}

}  // namespace
