/*
 * Checks the lab-work window against its design: bounds, places, fonts, colours and texts, then
 * the grid's labels and generated values, the focus order, closing, and a rendered picture. The
 * fixture makes a new Form2 for each test, and tests that need data fill its grid through the
 * trial generator, without the entry window. Places are compared relative to each parent's client
 * area, as the design gives them, and not in Qt's own child coordinates.
 */
#include "qt/units/Unit2.h"

#include "TLabel.h"
#include "TMemo.h"
#include "global_window.h"
#include "measurement_table.h"
#include "qt/units/Unit1.h"
#include "qt/widgets/TImage.h"
#include "qt/widgets/TPanel.h"
#include "qt/widgets/TStringGrid.h"
#include "qt_printing.h"
#include "recording_host.h"
#include "trial_generator.h"

#include <QApplication>
#include <QImageReader>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

using namespace lab5;

namespace {

// Makes Form2 alone. FormClose uses Form1, so a test that closes this window must create the entry
// window too.
class LabWorkWindowTest : public testing::Test {
protected:
    const GlobalWindow<TForm2> form2_{Form2};

    // The table as the Enter button fills it for the entry 37; returns what
    // was written where, keyed by column and row.
    static std::map<std::pair<int, int>, std::string> FillWithEntry37()
    {
        std::map<std::pair<int, int>, std::string> written;
        // The sequence and the decimal comma belong to the test, where Button1Click takes the
        // program's own.
        RandomSequence sequence;
        GenerateTrials("37", sequence, NumberFormat{','}, [&](int column, int row, const std::string& text) {
            Form2->StringGrid1->Cells[column][row] = text;
            written[{column, row}] = text;
        });
        return written;
    }

    // A control's place relative to its parent's client area.
    static QRect Place(const QWidget* control)
    {
        // Qt measures a child from its parent's outer corner, the design from inside the parent's
        // frame. With a frame 2 pixels wide, a child at x = 34 is at place 32. A parent that is no
        // QFrame makes the cast null and the offset zero.
        const auto* frame = qobject_cast<const QFrame*>(control->parentWidget());
        const QPoint clientOrigin = frame ? frame->contentsRect().topLeft() : QPoint();
        return control->geometry().translated(-clientOrigin);
    }
};

TEST_F(LabWorkWindowTest, IsAHiddenMaximisedSkyBlueWindowThatScrollsOverItsLayout)
{
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->windowTitle(), QStringLiteral(u"ЛАБОРАТОРНАЯ РАБОТА № 5"));
    EXPECT_EQ(Form2->Color(), QColor(166, 202, 240));
    EXPECT_EQ(Form2->WindowState(), TForm::wsMaximized);
    EXPECT_EQ(Form2->Position(), TForm::poDesigned);
    const QRect restored(263, 196, 870, 500);
    // These are the bounds the window returns to, reported although its state is already
    // maximised.
    EXPECT_EQ(QRect(Form2->Left(), Form2->Top(), Form2->Width(), Form2->Height()), restored);
    EXPECT_TRUE(Form2->AutoScroll());
    // The layout's extent follows from the panels: Panel2 ends at 760 + 489 = 1249 across, and
    // both panels end at 705 down (64 + 641 and 232 + 473). That exceeds the restored 870 x 500,
    // so both scroll bars must appear below.
    EXPECT_EQ(Form2->Client()->size(), QSize(1249, 705));

    Form2->Show();
    EXPECT_TRUE(Form2->isMaximized());
    // Restored, the window has its designed bounds, frame included.
    Form2->showNormal();
    // The check below reports it if the frame never settles.
    (void)QTest::qWaitFor([&] { return Form2->frameGeometry() == restored; });
    EXPECT_EQ(Form2->frameGeometry(), restored);
    auto* scrolling = Form2->findChild<QScrollArea*>();
    ASSERT_NE(scrolling, nullptr);
    EXPECT_TRUE(scrolling->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrolling->verticalScrollBar()->isVisible());
}

TEST_F(LabWorkWindowTest, ControlsSitWhereTheDescriptionPlacesThem)
{
    // The parent is checked along with the place, because a place means nothing without the area
    // it is measured from.
    const struct {
        QWidget* control;
        QWidget* parent;
        QRect place;
    } controls[] = {
        {Form2->Panel1, Form2->Client(), {24, 64, 697, 641}},
        {Form2->Image1, Form2->Panel1, {32, 32, 625, 569}},
        {Form2->Panel2, Form2->Client(), {760, 232, 489, 473}},
        {Form2->Memo1, Form2->Panel2, {36, 36, 413, 397}},
        {Form2->StringGrid1, Form2->Client(), {760, 68, 475, 149}},
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.control->objectName().toStdString());
        EXPECT_EQ(expected.control->parentWidget(), expected.parent);
        EXPECT_EQ(Place(expected.control), expected.place);
    }
    // The title sizes itself to its text, which Arial's metrics make about 590 x 28.
    EXPECT_EQ(Form2->Label1->parentWidget(), Form2->Panel1);
    EXPECT_EQ(Place(Form2->Label1).topLeft(), QPoint(48, 96));
    // The tolerances allow for differences in font rendering: 578 to 602 wide and 26 to 30 high.
    EXPECT_NEAR(Form2->Label1->width(), 590, 12);
    EXPECT_NEAR(Form2->Label1->height(), 28, 2);
    // childAt returns the topmost child at a point, so this fails if the picture is stacked above
    // the title.
    EXPECT_EQ(Form2->Panel1->childAt(Form2->Label1->geometry().center()), Form2->Label1) << "title over the picture";
    // Frames take 4 pixels from each dimension: 697 x 641 leaves 693 x 637. The grid's 475 x 149
    // leaves 471 x 145, all of it viewport, so no scroll bar takes room there.
    EXPECT_EQ(Form2->Panel1->contentsRect().size(), QSize(693, 637));
    EXPECT_EQ(Form2->Panel2->contentsRect().size(), QSize(485, 469));
    EXPECT_EQ(Form2->StringGrid1->viewport()->size(), QSize(471, 145));
}

TEST_F(LabWorkWindowTest, FontsAndColoursAreTheDescribedOnes)
{
    const struct {
        QWidget* control;
        int pixelHeight;
    } fonts[] = {{Form2->Label1, 24}, {Form2->Memo1, 16}, {Form2->StringGrid1, 13}};
    for (const auto& expected : fonts) {
        SCOPED_TRACE(expected.control->objectName().toStdString());
        const QFont font = expected.control->font();
        EXPECT_EQ(font.family(), "Arial");
        EXPECT_EQ(font.pixelSize(), expected.pixelHeight);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
    }
    EXPECT_EQ(Form2->Label1->Color(), QColor(207, 224, 243));
    EXPECT_EQ(Form2->Label1->FontColor(), QColor(255, 0, 0));
    // Without this the label would not paint its background colour, and the picture would show
    // between the letters.
    EXPECT_TRUE(Form2->Label1->autoFillBackground());
    EXPECT_EQ(Form2->Memo1->Color(), QColor(255, 255, 128));
    for (TPanel* panel : {Form2->Panel1, Form2->Panel2}) {
        EXPECT_EQ(panel->backgroundRole(), QPalette::Button) << "the button face, not the window's colour";
        EXPECT_EQ(panel->BevelWidth(), 12);
        EXPECT_EQ(panel->BorderWidth(), 12);
    }
}

// What the machine's fonts give for the described ones.
class LabWorkWindowFonts : public LabWorkWindowTest {};

TEST_F(LabWorkWindowFonts, ArialComesAsLiberationSansWithTheCyrillicLetters)
{
    for (QWidget* control : {static_cast<QWidget*>(Form2->Label1),
                             static_cast<QWidget*>(Form2->Memo1),
                             static_cast<QWidget*>(Form2->StringGrid1)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // QFont::family() returns the name asked for, "Arial"; QFontInfo tells which font was
        // really matched.
        EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
        EXPECT_TRUE(QFontMetrics(control->font()).inFont(QChar(u'Ж')));
    }
}

TEST_F(LabWorkWindowTest, TitlePictureAndInstructionTextAreTheDescribedOnes)
{
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral(u"ХОД ЛУЧА В ПЛОСКОПАРАЛЛЕЛЬНОЙ ПЛАСТИНЕ"));
    // The expected size is read from the picture resource itself, so no number here depends on the
    // picture.
    EXPECT_EQ(QSize(Form2->Image1->Graphic().Width(), Form2->Image1->Graphic().Height()),
              QImageReader(":/diagram.jpg").size());
    EXPECT_TRUE(Form2->Image1->Stretch());

    // The comparison is exact: leading and trailing spaces and the blank lines count.
    const QStringList lines = {
        QStringLiteral(u"             Краткая инструкция к выполнению "),
        QStringLiteral(u"                                   работы"),
        "",
        "",
        QStringLiteral(u"   Программа генерирует числовые значения "),
        QStringLiteral(u"таких величин как: толщина пластины d,"),
        QStringLiteral(u"положение верхней и нижней метки h1 и h2."),
        QStringLiteral(u"   Для рассчета показателя преломления"),
        QStringLiteral(u"плоскопараллельной пластины необходимо"),
        QStringLiteral(u"перенести сгенерированные программой "),
        QStringLiteral(u"значения для вышеуказанных велечин в "),
        QStringLiteral(u"таблицу листа оформления, размещенного "),
        QStringLiteral(u"на сайте."),
        "",
        QStringLiteral(u"Полное описание теории и порядок "),
        QStringLiteral(u"выполнения работы приведены в "),
        QStringLiteral(u"\"Описание к выполнению лабораторной "),
        QStringLiteral(u"работы\". "),
        "",
        "",
    };
    // A block is a paragraph, so wrapping does not change the count. The two empty entries at the
    // list's end are blocks as well.
    EXPECT_EQ(Form2->Memo1->document()->blockCount(), 20);
    EXPECT_EQ(Form2->Memo1->toPlainText().split('\n'), lines);
    EXPECT_FALSE(Form2->Memo1->isReadOnly());
    EXPECT_EQ(Form2->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(LabWorkWindowTest, FormCreateLabelsTheRowsAndSetsTheColumnWidths)
{
    TStringGrid& grid = *Form2->StringGrid1;
    // The description's grid has the shape the generator and the key use.
    EXPECT_EQ(grid.ColCount(), TableColumns);
    EXPECT_EQ(grid.RowCount(), TableRows);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.DefaultRowHeight(), 35);
    EXPECT_EQ(grid.CopyCaption(), QStringLiteral(u"Копировать"));
    EXPECT_EQ(grid.Cells[0][0].Text(), "");
    EXPECT_EQ(grid.Cells[0][1].Text(), QStringLiteral(u"ТОЛЩИНА ПЛАСТИНЫ, (мм)"));
    EXPECT_EQ(grid.Cells[0][2].Text(), QStringLiteral(u"ВЕРХ.МЕТКА, h1 (мм)"));
    EXPECT_EQ(grid.Cells[0][3].Text(), QStringLiteral(u"НИЖН. МЕТКА, h2 (мм)"));
    EXPECT_EQ(int(grid.ColWidths[0]), 190);
    // Row 0 is empty here too: the trial numbers come from the generator, not from FormCreate.
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(int(grid.ColWidths[column]), 55);
        for (int row = 0; row <= 3; ++row)
            EXPECT_EQ(grid.Cells[column][row].Text(), "") << column << ", " << row;
    }
    // The first cell outside the fixed column and row, given as column and row.
    EXPECT_EQ(grid.CurrentCell(), QPoint(1, 1));
}

TEST_F(LabWorkWindowTest, TheGridShowsWhatTheGeneratorWrites)
{
    const auto written = FillWithEntry37();
    // Each trial fills one cell in every row, the heading row included. The map keeps one entry
    // per cell, so a cell written twice would not raise the count.
    ASSERT_EQ(written.size(), std::size_t(TrialCount * TableRows));
    // Reads through the model, which is where a Qt view gets what it shows, and not back through
    // Cells.
    const QAbstractItemModel* shown = Form2->StringGrid1->model();
    for (const auto& [cell, text] : written) {
        const auto [column, row] = cell;
        // The model's index takes the row first, while Cells takes the column first.
        EXPECT_EQ(shown->index(row, column).data().toString(), QString::fromStdString(text)) << column << ", " << row;
    }
    EXPECT_EQ(shown->index(0, 0).data().toString(), "");
}

TEST_F(LabWorkWindowTest, ShowingPutsTheCaretInTheInstructionText)
{
    Form2->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_EQ(QApplication::focusWidget(), Form2->Memo1);
}

// The memo keeps Tab for moving between the window's controls, as the entry
// window does: it inserts no tab and the text keeps its wrapping.
TEST_F(LabWorkWindowTest, TabAndShiftTabMoveTheFocusOutOfTheInstructionText)
{
    Form2->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    const QString text = Form2->Memo1->toPlainText();
    // The moves form one chain, each starting from the focus the one before left. With two stops,
    // both directions alternate between the memo and the grid.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* next;
    } moves[] = {
        {Qt::Key_Tab, Qt::NoModifier, Form2->StringGrid1},
        {Qt::Key_Tab, Qt::NoModifier, Form2->Memo1},
        {Qt::Key_Backtab, Qt::ShiftModifier, Form2->StringGrid1},
        {Qt::Key_Backtab, Qt::ShiftModifier, Form2->Memo1},
    };
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key, move.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), move.next) << "after key " << move.key;
    }
    // A Tab taken as input would have changed the text.
    EXPECT_EQ(Form2->Memo1->toPlainText(), text);
}

TEST_F(LabWorkWindowTest, ClosingTheWindowClosesTheMainWindowAndHidesItself)
{
    RecordingHost host;
    SetFormHost(&host);
    const GlobalWindow<TForm1> form1(Form1);
    // FormClose closes Form1, and as the host's main form that must reach the host as a
    // termination, which it counts.
    host.mainForm = Form1;
    Form2->Show();
    // The state after a press of the button: the entry window is hidden when the lab-work window
    // closes.
    Form1->SetVisible(false);

    Form2->close();  // as the window's close button does
    EXPECT_EQ(host.terminations, 1);
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(LabWorkWindowTest, Screenshot)
{
    FillWithEntry37();
    // A maximised window would take the screen's size; the normal state lets the resize below
    // decide it.
    Form2->SetWindowState(TForm::wsNormal);
    Form2->Show();
    // The layout's 1249 x 705 plus 16 each way, so the whole of it fits.
    Form2->resize(1265, 721);
    QApplication::processEvents();
    const QImage window = Form2->grab().toImage();
    ASSERT_TRUE(window.save(LAB5_BUILD_DIR "/lab-work-window.png"));
    // Pixels of the grab are device pixels (QT_SCALE_FACTOR may enlarge them).
    const qreal scale = window.devicePixelRatio();
    // Takes a point in window coordinates: at scale 2, (5, 5) reads the device pixel (10, 10).
    const auto pixel = [&](QPoint at) { return window.pixelColor((QPointF(at) * scale).toPoint()).rgb(); };
    // Bare window background, since the nearest panel starts at (24, 64).
    EXPECT_EQ(pixel({5, 5}), QColor(166, 202, 240).rgb());
    const QRect label(Form2->Label1->mapTo(Form2, QPoint()), Form2->Label1->size());
    // Just inside the label's corner, to read its background and not the picture beneath.
    EXPECT_EQ(pixel(label.bottomLeft() + QPoint(2, -2)), QColor(207, 224, 243).rgb());
    // Counts points of pure red only; the blended edges of smoothed letters do not match. The
    // loops step in window coordinates, so a larger scale does not multiply the count.
    int red = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            red += pixel({x, y}) == QColor(Qt::red).rgb();
    // A low floor: the label has about 590 x 28 = 16,520 points.
    EXPECT_GT(red, 500) << "the title in red";
}

}  // namespace
