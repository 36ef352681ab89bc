/*
 * Types a text into the entry window, clicks its button and checks the error boxes, both windows'
 * visibility and the lab-work table. Tables are compared as maps from column and row to text, with
 * the expected one read from the answer key. The key holds for a first press after a fresh start,
 * so each test builds its own application and windows.
 */
#include "TMemo.h"
#include "measurement_table.h"
#include "param_name.h"
#include "program_fixture.h"
#include "program_state.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"
#include "qt/widgets/TStringGrid.h"
#include "qt_printing.h"
#include "start_up.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace lab5;

namespace {

using Table = std::map<std::pair<int, int>, QString>;

Table EmptyTable()
{
    Table cells;
    // Fills in each data cell, even a blank one, because two maps are equal only if they hold the
    // same keys.
    for (int column = 1; column <= TrialCount; ++column) {
        for (int row = 0; row < 4; ++row)
            cells[{column, row}] = QString();
    }
    return cells;
}

// The table the committed answer key gives for a first press at a fresh
// start, with the entry as the key names it and the program's separator.
Table KeyTable(const std::string& keyEntry)
{
    const std::string file = ProgramNumberFormat().decimalSeparator == ',' ? "comma.tsv" : "full_stop.tsv";
    std::ifstream key(std::string(LAB5_KEY_REFERENCE) + "/" + file);
    EXPECT_TRUE(key) << file;
    Table cells = EmptyTable();
    for (std::string line; std::getline(key, line);) {
        std::vector<std::string> fields;
        std::istringstream record(line);
        for (std::string field; std::getline(record, field, '\t');)
            fields.push_back(field);
        // A usable line holds the entry, the row and one text per trial, so 7 fields for 5 trials.
        // The "n" lines must be dropped before std::stoi, which throws on a text that is no
        // number.
        if (fields.size() != 2 + TrialCount || fields[0] != keyEntry || fields[1] == "n")
            continue;
        for (int column = 1; column <= TrialCount; ++column)
            cells[{column, std::stoi(fields[1])}] = QString::fromStdString(fields[1 + column]);
    }
    return cells;
}

// The data cells (columns 1 to 5) of the lab-work window's table.
Table DataCells()
{
    Table cells = EmptyTable();
    for (auto& [cell, text] : cells)
        text = Form2->StringGrid1->Cells[cell.first][cell.second];
    return cells;
}

class PressTest : public ProgramTest {
protected:
    // The base class has built the application object by now, which StartUp needs.
    PressTest() { StartUp(); }

    // Returns the boxes the press gave rise to; an empty result means it went through without an
    // error.
    std::vector<ShownErrorBox> Press(const QString& text)
    {
        Form1->Edit1->setText(text);
        return ErrorBoxWatcher().During([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
    }
};

TEST_F(PressTest, WithOneFillsTheTableAndHidesTheEntryWindow)
{
    EXPECT_TRUE(Press("1").empty());
    EXPECT_EQ(DataCells(), KeyTable("01"));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Application->Terminated());
}

struct FailedPress : NamedCase {
    const char* text;
    const char* shown;
};

class FailedPressTest : public PressTest, public testing::WithParamInterface<FailedPress> {};

TEST_P(FailedPressTest, LeavesBothWindowsUpWithOnlyTheFirstTrialNumber)
{
    const auto boxes = Press(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(GetParam().shown));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    // The trial number, padded to six characters, is the only cell filled when the entry fails to
    // convert.
    Table expected = EmptyTable();
    expected[{1, 0}] = "     1";
    EXPECT_EQ(DataCells(), expected);
    EXPECT_EQ(Form1->Edit1->text(), QString::fromUtf8(GetParam().text));
}

// The corrected press must give the very numbers of a first press, so the failed one may leave
// nothing behind that changes them, such as an advanced pseudo-random sequence.
TEST_P(FailedPressTest, ThenACorrectedPressFillsTheTableOfAFirstPress)
{
    Press(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(Press("1").empty());
    EXPECT_EQ(DataCells(), KeyTable("01"));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Form2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, FailedPressTest,
                         testing::Values(FailedPress{{"Letters"}, "abc", "'abc' is not a valid floating point value."},
                                         FailedPress{{"Empty"}, "", "'' is not a valid floating point value."}),
                         ParamName());

// The lab-work window was asked to be active before the error, though the
// window system activates it only later: it has the keyboard after OK.
TEST_F(PressTest, AfterAFailedPressTheKeysGoToTheInstructionText)
{
    // Waits for the entry window first, so that the later change of active window is a real one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Press("abc");
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form2; }));
    EXPECT_EQ(QApplication::focusWidget(), Form2->Memo1);
}

TEST_F(PressTest, TooLargeANumberShowsTheOverflow)
{
    // The text is a well-formed number but lies above the largest double, about 1.8e308, so it
    // gives the overflow message instead of the conversion one.
    const auto boxes = Press("1e309");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Floating point overflow.");
    EXPECT_TRUE(Form1->isVisible());
}

}  // namespace
