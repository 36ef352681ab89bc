/*
 * Exercises the entry window through real widgets: its look, the limits and filters of the edit
 * box, the focus order, and the press that hands over to the lab-work window. The fixture makes
 * both windows for each test, and the parameterized suites run one check over a table of designed
 * controls or keys. Tests that send keys to the focused widget first wait for the window to become
 * active, since focus is settled only then.
 */
#include "qt/units/Unit1.h"

#include "global_window.h"
#include "param_name.h"
#include "program_state.h"
#include "qt/units/Unit2.h"
#include "qt/widgets/TStringGrid.h"
#include "qt_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both windows as the program has them after start-up, without the
// application object: the entry window shown, the lab-work window hidden.
class EntryWindowTest : public testing::Test {
protected:
    // Members are built before this body runs, so both windows exist when the program state is
    // reset.
    EntryWindowTest() { StartProgramState(); }  // a fresh start

    const GlobalWindow<TForm1> form1_{Form1};
    const GlobalWindow<TForm2> form2_{Form2};

    // ASSERT_TRUE returns from this function only, which is why it must be void; a test calling it
    // goes on after a failure.
    static void ActivateEntryWindow()
    {
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    // A press is judged by its effect, the swap of windows that Button1Click makes. False also
    // covers a half-made swap, so a test that needs no press at all must check Form2 as well.
    static bool Pressed() { return !Form1->isVisible() && Form2->isVisible(); }
};

TEST_F(EntryWindowTest, ShowsItselfOnTopWithTheDescribedLook)
{
    EXPECT_TRUE(Form1->isVisible());
    // The form's property and the window flag are checked apart, because the flag is what Qt
    // passes on to the window system.
    EXPECT_EQ(Form1->FormStyle(), TForm::fsStayOnTop);
    EXPECT_TRUE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Form1->windowTitle(), "Лабораторная работа № 5. Ввод номера");
    EXPECT_EQ(Form1->Color(), QColor(166, 202, 240));
    EXPECT_FALSE(Form2->isVisible());
}

// A control of the entry window as it is designed, at 96 pixels per inch:
// its place and size, text, font (bold in every control) and text colour.
struct ControlCase : NamedCase {
    // For a label only the top left corner is compared; the size is not checked.
    QRect place;
    // A label sizes itself to its text, which the machine's fonts measure.
    bool sizedToText;
    QString text;
    QString family;
    int pixelHeight;
    QColor textColour;
};

const QColor Red(255, 0, 0);
const QColor WindowText(0, 0, 0);

class EntryWindowControls : public EntryWindowTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(EntryWindowControls, AreLaidOutAsDesigned)
{
    const ControlCase& designed = GetParam();
    // The case's name is also the control's object name, so a case cannot be renamed freely.
    const auto* control = Form1->findChild<QWidget*>(designed.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), designed.place.topLeft());
    if (!designed.sizedToText) {
        EXPECT_EQ(control->size(), designed.place.size());
    }
    // QWidget has no text(), but labels, edit boxes and buttons each have a "text" property, so
    // one check serves them.
    EXPECT_EQ(control->property("text").toString(), designed.text);
    EXPECT_EQ(control->font().family(), designed.family);
    EXPECT_EQ(control->font().pixelSize(), designed.pixelHeight);
    EXPECT_TRUE(control->font().bold());
    // Kinds of control may draw their text from different palette roles, so the control is asked
    // which one it uses.
    EXPECT_EQ(control->palette().color(control->foregroundRole()), designed.textColour);
}

INSTANTIATE_TEST_SUITE_P(
    Design, EntryWindowControls,
    testing::Values(
        ControlCase{{"Label1"},
                    {16, 32, 482, 23},
                    true,
                    QStringLiteral(u"ВВЕДИТЕ ДВЕ ПОСЛЕДНИЕ ЦИФРЫ  НОМЕРА ВАШЕЙ"),
                    "Arial Black",
                    16,
                    Red},
        ControlCase{{"Label2"}, {162, 58, 184, 23}, true, QStringLiteral(u"ЗАЧЕТНОЙ КНИЖКИ"), "Arial Black", 16, Red},
        ControlCase{{"Edit1"}, {208, 104, 105, 47}, false, "1", "Arial", 35, WindowText},
        ControlCase{{"Button1"}, {208, 168, 105, 33}, false, QStringLiteral(u"ВВОД"), "MS Sans Serif", 11, WindowText}),
    ParamName());

TEST_F(EntryWindowTest, EditBoxHasItsColour)
{
    EXPECT_EQ(Form1->Edit1->palette().color(QPalette::Base), QColor(255, 255, 128));
}

// The box lays its whole text out at every change and repaint: it keeps the
// first thousand characters of a longer paste, and the notice under it says
// so until an edit leaves room again.
TEST_F(EntryWindowTest, EditBoxKeepsAThousandCharactersAndSaysSo)
{
    const QString notice = QStringLiteral(u"В поле помещается не более 1000 знаков, остальные отброшены");
    ActivateEntryWindow();
    EXPECT_FALSE(Form1->Label3->isVisible());
    // Left-to-right, right-to-left and mixed text with explicit direction marks. The limit counts
    // UTF-16 units, so the same first(1000) holds for each.
    for (const QString& pattern :
         {QStringLiteral(u"abc "), QStringLiteral(u"שלום "), QStringLiteral(u"مرحبا \u202E1\u202C")}) {
        QString pasted;
        // Repeats the pattern up to at least 1,048,576 units; "abc " goes in 262,144 times.
        while (pasted.size() < (1 << 20))
            pasted += pattern;
        Form1->Edit1->setFocus(Qt::MouseFocusReason);
        // The paste must replace the old text. After the first round 999 characters remain, and
        // without the selection only one more would fit.
        Form1->Edit1->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Form1->Edit1->text(), pasted.first(1000));
        EXPECT_TRUE(Form1->Label3->isVisible());
        EXPECT_EQ(Form1->Label3->text(), notice);
        // The notice must fit the client area's width and cover neither the button nor the edit
        // box.
        EXPECT_LT(Form1->Label3->geometry().right(), Form1->Client()->width());
        EXPECT_FALSE(Form1->Label3->geometry().intersects(Form1->Button1->geometry()));
        EXPECT_FALSE(Form1->Label3->geometry().intersects(Form1->Edit1->geometry()));
        // Takes the text from 1000 characters to 999, which is enough room for the notice to go.
        QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
        EXPECT_FALSE(Form1->Label3->isVisible());
    }
}

TEST_F(EntryWindowTest, TheNoticeShowsWhenTypingFillsTheBox)
{
    ActivateEntryWindow();
    Form1->Edit1->setText(QString(999, u'7'));
    EXPECT_FALSE(Form1->Label3->isVisible()) << "the program's own text is no edit of the student's";
    // Focus given by Tab would select the whole text, and the first typed key would replace it;
    // the mouse reason leaves the selection alone.
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    Form1->Edit1->end(false);
    // The 7 is the thousandth character and fills the box; the 8 finds no room and is dropped.
    QTest::keyClicks(Form1->Edit1, "78");
    EXPECT_EQ(Form1->Edit1->text(), QString(999, u'7') + "7");
    EXPECT_TRUE(Form1->Label3->isVisible());
}

TEST_F(EntryWindowTest, EditBoxFiltersNothing)
{
    // The box starts with "1", which would otherwise stand in the compared text.
    Form1->Edit1->clear();
    QTest::keyClicks(Form1->Edit1, "a1,5.-E +x");
    EXPECT_EQ(Form1->Edit1->text(), "a1,5.-E +x");
}

// A cell copied from a spreadsheet ends with a line break; the one-line box
// takes a paste as a browser's does, without its line breaks, and keeps the
// caret after the pasted text.
TEST_F(EntryWindowTest, APastedTextLosesItsLineBreaks)
{
    const struct {
        QString pasted;
        QString text;
    } cases[] = {{"37\n", "37"}, {"37\r\n", "37"}, {"\n3\r7\n\n", "37"}, {"a b\n c", "a b c"}};
    for (const auto& paste : cases) {
        Form1->Edit1->setText("1");
        // Pasting before the "1" tells the end of the pasted text from the end of the box: "a b\n
        // c" gives "a b c1", with the caret at 5 and not at 6.
        Form1->Edit1->setCursorPosition(0);
        QGuiApplication::clipboard()->setText(paste.pasted);
        Form1->Edit1->paste();
        EXPECT_EQ(Form1->Edit1->text(), paste.text + "1") << paste.pasted.toStdString();
        EXPECT_EQ(Form1->Edit1->cursorPosition(), paste.text.size()) << paste.pasted.toStdString();
    }
}

TEST_F(EntryWindowTest, FocusStartsOnTheButtonAndTabMovesBetweenButtonAndEditBox)
{
    ActivateEntryWindow();
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    // Arriving by Tab selects the content, so typing a number replaces the initial "1".
    EXPECT_EQ(Form1->Edit1->selectedText(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
}

TEST_F(EntryWindowTest, AClickInTheEditBoxPlacesTheCaret)
{
    ActivateEntryWindow();
    Form1->Edit1->setText("123456");
    Form1->Edit1->setCursorPosition(3);
    // Asks the box where it draws the caret at position 3, which gives a point to click whatever
    // the font's metrics. The caret then goes back to 0, so that only the click can bring it to 3.
    const QPoint middle = Form1->Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    Form1->Edit1->setCursorPosition(0);
    QTest::mouseClick(Form1->Edit1, Qt::LeftButton, {}, middle);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    EXPECT_FALSE(Form1->Edit1->hasSelectedText());
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 3);
}

struct KeyCase : NamedCase {
    bool onButton;  // otherwise the edit box has the focus
    Qt::Key key;
    bool presses;
};

class EntryWindowKeys : public EntryWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(EntryWindowKeys, PressTheButtonOnlyWhenItHasTheFocus)
{
    ActivateEntryWindow();
    // The two pointers have different types, and the conditional operator needs one of them cast
    // to the common base.
    QWidget* target = GetParam().onButton ? static_cast<QWidget*>(Form1->Button1) : Form1->Edit1;
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, GetParam().key);
    EXPECT_EQ(Pressed(), GetParam().presses);
    // Catches a lab-work window shown while the entry window is still visible, which Pressed()
    // alone would report as no press.
    EXPECT_EQ(Form2->isVisible(), GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(Keys, EntryWindowKeys,
                         testing::Values(KeyCase{{"ReturnOnButton"}, true, Qt::Key_Return, true},
                                         KeyCase{{"KeypadEnterOnButton"}, true, Qt::Key_Enter, true},
                                         KeyCase{{"SpaceOnButton"}, true, Qt::Key_Space, true},
                                         KeyCase{{"EscapeOnButton"}, true, Qt::Key_Escape, false},
                                         KeyCase{{"ReturnInEditBox"}, false, Qt::Key_Return, false},
                                         KeyCase{{"KeypadEnterInEditBox"}, false, Qt::Key_Enter, false},
                                         KeyCase{{"EscapeInEditBox"}, false, Qt::Key_Escape, false}),
                         ParamName());

TEST_F(EntryWindowTest, APressShowsTheLabWorkWindowFilledAndHidesTheEntryWindow)
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    EXPECT_TRUE(Pressed());
    EXPECT_EQ(Form2->WindowState(), TForm::wsMaximized);
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[1][0]), "     1");
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[5][0]), "     5");
    // Cells are padded with spaces, as "     1" above, so an empty-looking cell shows itself only
    // after trimming. Column 5, row 3 is the last trial's lowest cell.
    EXPECT_FALSE(QString(Form2->StringGrid1->Cells[5][3]).trimmed().isEmpty());
}

}  // namespace
