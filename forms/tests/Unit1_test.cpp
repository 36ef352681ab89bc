/*
 * Checks the entry window's look, layout, edit box, focus order and button press on live widgets.
 * A fixture resets the program state and builds both windows for each test, publishing them
 * through the globals Form1 and Form2. The expected layout is parsed from the window description
 * into a map keyed by control name, and a parameterized test compares one control at a time with
 * it. Input arrives as simulated keys, clicks and clipboard pastes, and tests that look at the
 * focused widget first wait for the window to become active.
 */
#include "Unit1.h"

#include "TStringGrid.h"
#include "Unit2.h"
#include "param_name.h"
#include "program_state.h"
#include "qt_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// Both windows as the program has them after start-up, without the
// application object: the entry window shown, the lab-work window hidden.
class EntryWindowTest : public testing::Test {
protected:
    // The state is reset before either window is built. Both globals must be set because the
    // windows reach each other through them: closing the lab-work window, for one, calls
    // Form1->Close().
    EntryWindowTest()
    {
        StartProgramState();  // a fresh start
        Form1 = new TForm1;
        Form2 = new TForm2;
    }
    // Deletes in the reverse order of creation, then clears the globals so that no pointer to a
    // deleted window is left for the next test.
    ~EntryWindowTest() override
    {
        delete Form2;
        delete Form1;
        Form2 = nullptr;
        Form1 = nullptr;
    }

    // A failed ASSERT returns only from this function, which must be void for that; the calling
    // test is marked as failed but runs on.
    static void ActivateEntryWindow()
    {
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    // True only when both halves of the switch have happened, so false alone does not prove that
    // the lab-work window stayed hidden.
    static bool Pressed() { return !Form1->isVisible() && Form2->isVisible(); }
};

TEST_F(EntryWindowTest, ShowsItselfOnTopWithTheDescribedLook)
{
    // The test itself shows nothing: the window has to be visible from its construction alone.
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->FormStyle(), TForm::fsStayOnTop);
    EXPECT_TRUE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Form1->windowTitle(), "Лабораторная работа № 5. Ввод номера");
    EXPECT_EQ(Form1->Color(), QColor(166, 202, 240));
    EXPECT_FALSE(Form2->isVisible());
}

// A control as the window description Unit1.ui designs it, read from the
// file: its place and size, text, font and text colour.
struct DesignedControl {
    // Filled one number at a time. Moving an edge keeps the size and setting a size keeps the top
    // left corner, so x, y, width and height may come in any order.
    QRect geometry;
    QString text;
    QString family;
    int fontHeight = 0;
    QColor textColour = Qt::black;  // clWindowText unless FontColor says otherwise
};

// Walks the XML once, remembering the control and the property it is in, and stores each value
// element by that pair. With control Button1 and property "geometry", for example, an x element of
// 208 moves the left edge of Button1's rectangle to 208.
std::map<QString, DesignedControl> ReadDesign()
{
    QFile file(LAB5_FORMS_DIR "/Unit1.ui");
    // The function returns a value, so the fatal ASSERT form cannot be used here. If the file does
    // not open, the map stays empty and the caller's lookup fails.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<QString, DesignedControl> controls;
    // Points into the map, whose elements keep their address when others are inserted. It is null
    // until the first control, which keeps the form's own leading properties out of the result.
    DesignedControl* control = nullptr;
    QString property;
    // Held until the blue element arrives, which builds the colour, so red and green must come
    // before blue in the file.
    int red = 0, green = 0;
    while (!xml.atEnd()) {
        // End tags are passed over as well, so control and property keep their values until the
        // next start tag replaces them.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = xml.name();
        if (element == u"widget" && xml.attributes().value("class") != u"TForm")
            control = &controls[xml.attributes().value("name").toString()];
        else if (element == u"property")
            property = xml.attributes().value("name").toString();
        else if (control == nullptr || element == u"ui" || element == u"widget")
            continue;
        else if (property == "geometry" && element == u"x")
            control->geometry.moveLeft(xml.readElementText().toInt());
        else if (property == "geometry" && element == u"y")
            control->geometry.moveTop(xml.readElementText().toInt());
        else if (property == "geometry" && element == u"width")
            control->geometry.setWidth(xml.readElementText().toInt());
        else if (property == "geometry" && element == u"height")
            control->geometry.setHeight(xml.readElementText().toInt());
        else if (property == "text" && element == u"string")
            control->text = xml.readElementText();
        else if (property == "font" && element == u"family")
            control->family = xml.readElementText();
        else if (property == "FontHeight" && element == u"number")
            control->fontHeight = xml.readElementText().toInt();
        else if (property == "FontColor" && element == u"red")
            red = xml.readElementText().toInt();
        else if (property == "FontColor" && element == u"green")
            green = xml.readElementText().toInt();
        else if (property == "FontColor" && element == u"blue")
            control->textColour = QColor(red, green, xml.readElementText().toInt());
    }
    // Malformed XML also makes atEnd() true, so the loop can stop early with a partial map; this
    // tells that from a normal end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return controls;
}

struct ControlCase {
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the struct would appear as raw bytes.
void PrintTo(const ControlCase& value, std::ostream* out)
{
    *out << '"' << value.name << '"';
}

class EntryWindowControls : public EntryWindowTest, public testing::WithParamInterface<ControlCase> {};

// At 96 pixels per inch the controls stand where the description puts them,
// with its texts and fonts; a negative font height is the pixel size.
TEST_P(EntryWindowControls, AreLaidOutAsDescribed)
{
    const auto design = ReadDesign();
    // Has to be fatal, since at() below throws for a name that is not in the map.
    ASSERT_TRUE(design.count(GetParam().name)) << "no " << GetParam().name << " in Unit1.ui";
    const DesignedControl& designed = design.at(GetParam().name);
    // Finds the control by its Qt object name, which must therefore equal the widget name in the
    // description.
    const auto* control = Form1->findChild<QWidget*>(GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), designed.geometry.topLeft());
    // A label with AutoSize takes the size of its text instead.
    if (!control->property("AutoSize").toBool()) {
        EXPECT_EQ(control->size(), designed.geometry.size());
    }
    // Reading through the property system lets one line serve labels, the edit box and the button,
    // which have no common base class with a text() method.
    EXPECT_EQ(control->property("text").toString(), designed.text);
    EXPECT_EQ(control->font().family(), designed.family);
    // A designed height of -16 must give 16 pixels. A font set in points reports a pixel size of
    // -1 and would fail here.
    EXPECT_EQ(control->font().pixelSize(), -designed.fontHeight);
    EXPECT_TRUE(control->font().bold());
    // Each kind of widget draws its text in a palette role of its own, so the role is asked of the
    // control.
    EXPECT_EQ(control->palette().color(control->foregroundRole()), designed.textColour);
}

INSTANTIATE_TEST_SUITE_P(Description, EntryWindowControls,
                         testing::Values(ControlCase{"Label1"}, ControlCase{"Label2"}, ControlCase{"Edit1"},
                                         ControlCase{"Button1"}),
                         ParamName());

TEST_F(EntryWindowTest, EditBoxHasItsColour)
{
    // Base is the palette role a line edit fills its background with.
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
    // Left-to-right text, right-to-left text, and right-to-left text with directional control
    // characters. The last pattern is 9 UTF-16 units long, so the limit cuts inside a repetition:
    // 111 of them make 999 units, and one more unit fits.
    for (const QString& pattern :
         {QStringLiteral(u"abc "), QStringLiteral(u"שלום "), QStringLiteral(u"مرحبا \u202E1\u202C")}) {
        QString pasted;
        // Grows the paste to at least 1048576 units, over a thousand times what the box keeps.
        while (pasted.size() < (1 << 20))
            pasted += pattern;
        Form1->Edit1->setFocus(Qt::MouseFocusReason);
        // The paste replaces the selection, so the text left from the previous pattern takes up
        // none of the room.
        Form1->Edit1->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Form1->Edit1->text(), pasted.first(1000));
        EXPECT_TRUE(Form1->Label3->isVisible());
        EXPECT_EQ(Form1->Label3->text(), notice);
        // The notice has to fit the window's width and stay clear of both neighbours, whatever the
        // language of the pasted text.
        EXPECT_LT(Form1->Label3->geometry().right(), Form1->Client()->width());
        EXPECT_FALSE(Form1->Label3->geometry().intersects(Form1->Button1->geometry()));
        EXPECT_FALSE(Form1->Label3->geometry().intersects(Form1->Edit1->geometry()));
        // Leaves 999 characters, one below the limit, which is enough to hide the notice.
        QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
        EXPECT_FALSE(Form1->Label3->isVisible());
    }
}

TEST_F(EntryWindowTest, TheNoticeShowsWhenTypingFillsTheBox)
{
    ActivateEntryWindow();
    Form1->Edit1->setText(QString(999, u'7'));
    EXPECT_FALSE(Form1->Label3->isVisible()) << "the program's own text is no edit of the student's";
    // Focus gained by mouse does not select the text as Tab does, so the typed keys add to the 999
    // digits and do not replace them.
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    Form1->Edit1->end(false);
    // The 7 becomes the thousandth character and the 8 no longer fits.
    QTest::keyClicks(Form1->Edit1, "78");
    EXPECT_EQ(Form1->Edit1->text(), QString(999, u'7') + "7");
    EXPECT_TRUE(Form1->Label3->isVisible());
}

TEST_F(EntryWindowTest, EditBoxFiltersNothing)
{
    // The box starts out holding "1", which would otherwise precede the typed text.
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
        // The old "1" behind the caret shows that the paste inserts and does not replace: "37\n"
        // must give "371" with the caret at 2, between the pasted text and the old one.
        Form1->Edit1->setText("1");
        Form1->Edit1->setCursorPosition(0);
        QGuiApplication::clipboard()->setText(paste.pasted);
        Form1->Edit1->paste();
        EXPECT_EQ(Form1->Edit1->text(), paste.text + "1") << paste.pasted.toStdString();
        EXPECT_EQ(Form1->Edit1->cursorPosition(), paste.text.size()) << paste.pasted.toStdString();
    }
}

TEST_F(EntryWindowTest, FocusStartsOnTheButtonAndTabMovesBetweenButtonAndEditBox)
{
    // QApplication::focusWidget() is null while no window of the application is active.
    ActivateEntryWindow();
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    // Arriving by Tab selects the whole text, so typing replaces the initial "1".
    EXPECT_EQ(Form1->Edit1->selectedText(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    // Shift+Tab reaches Qt as Key_Backtab with Shift held, so it is sent in that form. With two
    // stops, either direction alternates between them.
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
    // Asks the box where it draws the caret at position 3, so the click point does not depend on
    // font metrics.
    const QPoint middle = Form1->Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // Moves the caret away, so that the 3 expected below can only come from the click.
    Form1->Edit1->setCursorPosition(0);
    QTest::mouseClick(Form1->Edit1, Qt::LeftButton, {}, middle);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    EXPECT_FALSE(Form1->Edit1->hasSelectedText());
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 3);
}

struct KeyCase {
    const char* name;
    bool onButton;  // otherwise the edit box has the focus
    Qt::Key key;
    bool presses;
};

void PrintTo(const KeyCase& value, std::ostream* out)
{
    *out << '"' << value.name << '"';
}

class EntryWindowKeys : public EntryWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(EntryWindowKeys, PressTheButtonOnlyWhenItHasTheFocus)
{
    ActivateEntryWindow();
    // The two pointer types have no common type of their own; casting one branch to QWidget* lets
    // the other convert.
    QWidget* target = GetParam().onButton ? static_cast<QWidget*>(Form1->Button1) : Form1->Edit1;
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, GetParam().key);
    EXPECT_EQ(Pressed(), GetParam().presses);
    // Needed for the keys that must not press: Pressed() would be false even if the lab-work
    // window had appeared beside a visible entry window.
    EXPECT_EQ(Form2->isVisible(), GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(Keys, EntryWindowKeys,
                         testing::Values(KeyCase{"ReturnOnButton", true, Qt::Key_Return, true},
                                         KeyCase{"KeypadEnterOnButton", true, Qt::Key_Enter, true},
                                         KeyCase{"SpaceOnButton", true, Qt::Key_Space, true},
                                         KeyCase{"EscapeOnButton", true, Qt::Key_Escape, false},
                                         KeyCase{"ReturnInEditBox", false, Qt::Key_Return, false},
                                         KeyCase{"KeypadEnterInEditBox", false, Qt::Key_Enter, false},
                                         KeyCase{"EscapeInEditBox", false, Qt::Key_Escape, false}),
                         ParamName());

TEST_F(EntryWindowTest, APressShowsTheLabWorkWindowFilledAndHidesTheEntryWindow)
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    EXPECT_TRUE(Pressed());
    EXPECT_EQ(Form2->WindowState(), TForm::wsMaximized);
    // Cells is indexed by column, then row: row 0 holds the trial numbers, padded with five
    // spaces.
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[1][0]), "     1");
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[5][0]), "     5");
    // The last cell of the table. Its value comes from the trial generator, so the test asks only
    // that it is not blank.
    EXPECT_FALSE(QString(Form2->StringGrid1->Cells[5][3]).trimmed().isEmpty());
}

}  // namespace
