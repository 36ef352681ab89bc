/*
 * Raises errors in the places where the program can meet them and checks what the user gets. Most
 * tests run an action under an ErrorBoxWatcher, which closes each box and returns what it showed:
 * wording, plain-text format, reading direction, size, and the effect on the other windows. The
 * errors reach the application directly through HandleException or ShowException, or by escaping
 * an event handler. Failed allocations are run in a child process, since they must end the program
 * instead of opening a box.
 */
#include "TFormHost.h"
#include "entry_guard.h"
#include "param_name.h"
#include "program_fixture.h"
#include "qt/units/Unit1.h"
#include "qt_printing.h"
#include "start_up.h"

#include <QApplication>
#include <QTest>
#include <new>
#include <stdexcept>

using namespace lab5;

namespace {

using ErrorBoxTest = ProgramTest;

TEST_F(ErrorBoxTest, ShowsTheMessageWithAFullStopInAnApplicationModalStopBox)
{
    // HandleException returns only once the box is closed; the watcher's timer presses OK
    // meanwhile.
    const auto boxes = ErrorBoxWatcher().During(
        [] { Application->HandleException(EConvertError("'abc' is not a valid floating point value")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title());
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].modality, Qt::ApplicationModal);
}

TEST_F(ErrorBoxTest, ShowsTheTypedTextAsPlainTextNeverAsMarkup)
{
    const auto boxes = ErrorBoxWatcher().During([] {
        // The tags must come back letter for letter; read as markup they would turn into bold text
        // and an image.
        Application->HandleException(
            EConvertError("'<b>37</b><img src=\"x.png\">' is not a valid floating point value"));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);
    EXPECT_EQ(boxes[0].text, "'<b>37</b><img src=\"x.png\">' is not a valid floating point value.");
}

// The mean row of the dark pixels in a column of the drawing, or in all of
// it for column -1; -1 where there are none.
double MeanInkRow(const QImage& drawing, int column = -1)
{
    double rows = 0;
    int count = 0;
    // Column -1 runs over the full width, while column 7 gives the range 7 to 8 and so visits x =
    // 7 alone.
    for (int x = column == -1 ? 0 : column; x < (column == -1 ? drawing.width() : column + 1); ++x) {
        for (int y = 0; y < drawing.height(); ++y) {
            if (qGray(drawing.pixel(x, y)) < 128) {
                rows += y;
                ++count;
            }
        }
    }
    // Guards the division where no pixel was dark. A real mean is never negative, so callers can
    // test for a blank column with "< 0".
    return count == 0 ? -1 : rows / count;
}

// The lines of text in the drawing: runs of rows with dark pixels.
int InkedLines(const QImage& drawing)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < drawing.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < drawing.width() && !inked; ++x)
            inked = qGray(drawing.pixel(x, y)) < 128;
        // Counts a line at its first inked row only: rows blank, inked, inked, blank, inked give
        // 2.
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

// The message reads left to right whatever the student typed: its first
// character, the quote, stands high at the left, its last, the full stop,
// low at the right. Laid out from a right-to-left first letter, the two
// change places. (The messages are short enough for one line of the box.)
TEST_F(ErrorBoxTest, ReadsLeftToRightWhateverTheStudentTyped)
{
    // Latin, Hebrew, Hebrew with a digit, and Arabic letters, so both directions and a mixture are
    // covered.
    for (const std::string typed : {"abc", "\u05D0", "\u05D0\u05D1 1", "\u0627\u0644"}) {
        const auto boxes = ErrorBoxWatcher().During([&] {
            Application->HandleException(EConvertError("'" + typed + "' is not a valid floating point value"));
        });
        ASSERT_EQ(boxes.size(), 1u);
        const QImage& drawing = boxes[0].message;
        // With a second line the outermost columns could belong to different lines, and their
        // heights would say nothing about the order.
        ASSERT_EQ(InkedLines(drawing), 1) << typed;
        // The two searches skip the blank margins and stop at the outermost columns with ink,
        // which hold the edges of the first and last characters drawn.
        int left = 0;
        while (left < drawing.width() && MeanInkRow(drawing, left) < 0)
            ++left;
        int right = drawing.width() - 1;
        while (right > left && MeanInkRow(drawing, right) < 0)
            --right;
        ASSERT_LT(left, right) << typed;
        // Rows count downwards, so a mean below the middle value means higher up in the drawing.
        const double middle = MeanInkRow(drawing);
        EXPECT_LT(MeanInkRow(drawing, left), middle) << typed << ": the quote is not first";
        EXPECT_GT(MeanInkRow(drawing, right), middle) << typed << ": the full stop is not last";
    }
}

TEST_F(ErrorBoxTest, ALongTextGivesABoxThatFitsTheScreen)
{
    // Three ways to outgrow the screen: a million digits with no place to break, a long run of
    // spaces before one letter, and 300 tags that would each start a new line if taken as markup.
    for (const std::string& text : {std::string(1 << 20, '7'), std::string(3000, ' ') + "x", [] {
                                        std::string breaks;
                                        for (int i = 0; i < 300; ++i)
                                            breaks += "<br>";
                                        return breaks;
                                    }()}) {
        const EConvertError error("'" + text + "' is not a valid floating point value");
        const auto boxes = ErrorBoxWatcher().During([&] { Application->HandleException(error); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_LE(boxes[0].size.width(), boxes[0].screenRoom.width());
        EXPECT_LE(boxes[0].size.height(), boxes[0].screenRoom.height());
        // The box may break the text into lines, so line feeds are removed before the ending is
        // compared. Only the ending is checked, not that the whole text is shown.
        EXPECT_TRUE(QString(boxes[0].text).remove(u'\n').endsWith("' is not a valid floating point value."))
            << boxes[0].text.toStdString();
        // The error itself keeps its full message, whatever the box shows: the opening quote is 1
        // character and the words after the text, with the closing quote, are 37.
        EXPECT_EQ(error.Message.size(), text.size() + 38);
    }
}

TEST_F(ErrorBoxTest, SuspendsTheStayOnTopStandingAndGivesTheFocusBack)
{
    StartUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // Gives the edit field the focus beforehand, so the last check can tell that it came back.
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    const auto boxes = ErrorBoxWatcher().During([] { Application->ShowException(Exception("stop")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].stayOnTopWindows, 0);
    // The flag is read from the native window's object, the level at which the suspension changes
    // it.
    EXPECT_TRUE(Form1->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Form1->isVisible());
    // Activation arrives from the window system some time after the box closes, so it has to be
    // waited for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
}

// An object whose event handler fails with the given error.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::function<void()> raise)
        : raise_(std::move(raise))
    {
    }
    bool event(QEvent*) override
    {
        // A raise_ that throws leaves event() here, so the error passes into the application's
        // event dispatch.
        raise_();
        return true;
    }

private:
    std::function<void()> raise_;
};

// One error to raise and the text its box must show. The allocation tests leave the text empty and
// do not read it, as no box is expected there.
struct HandlerError : NamedCase {
    std::function<void()> raise;
    const char* shown;
};

class ErrorEscapingAHandler : public ProgramTest, public testing::WithParamInterface<HandlerError> {};

TEST_P(ErrorEscapingAHandler, IsShownAndTheProgramGoesOn)
{
    FailingReceiver receiver(GetParam().raise);
    const auto boxes = ErrorBoxWatcher().During([&] {
        QEvent event(QEvent::User);
        // Nothing is caught here: an error that escaped the dispatch would fail the test.
        QCoreApplication::sendEvent(&receiver, &event);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetParam().shown);
    EXPECT_FALSE(Application->Terminated());
}

// A message that already ends in a full stop gets no second one, and a standard exception or a
// thrown number gives a box with no text.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorEscapingAHandler,
    testing::Values(HandlerError{{"Overflow"}, [] { throw EOverflow(); }, "Floating point overflow."},
                    HandlerError{{"EndsInFullStop"}, [] { throw Exception("Already ended."); }, "Already ended."},
                    HandlerError{{"StandardError"}, [] { throw std::logic_error("not ours"); }, ""},
                    HandlerError{{"AnythingElse"}, [] { throw 42; }, ""}),
    ParamName());

// After a failed allocation the toolkit's state cannot be trusted: no box,
// one line on standard error and a failed exit, wherever it was raised.
using AllocationFailureAtStartUp = ProgramTest;
class AllocationFailure : public ProgramTest, public testing::WithParamInterface<HandlerError> {};

TEST_P(AllocationFailure, EndsTheProgramSayingOutOfMemory)
{
    // The threadsafe style starts the test program anew for the child, instead of going on from a
    // fork of a process in which the toolkit may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FailingReceiver receiver(GetParam().raise);
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        },
        testing::ExitedWithCode(1),
        "lab5: out of memory\n");
}

TEST_F(AllocationFailureAtStartUp, EndsTheProgramSayingOutOfMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No event is dispatched here, so RunGuarded alone has to deal with the failure.
    EXPECT_EXIT(RunGuarded([] { throw std::bad_alloc(); }), testing::ExitedWithCode(1), "lab5: out of memory\n");
}

// The same failure leaves the event handler directly in one case and passes through CallHandler
// first in the other.
INSTANTIATE_TEST_SUITE_P(Raised, AllocationFailure,
                         testing::Values(HandlerError{{"InTheToolkit"}, [] { throw std::bad_alloc(); }, ""},
                                         HandlerError{
                                             {"InAHandler"}, [] { CallHandler([] { throw std::bad_alloc(); }); }, ""}),
                         ParamName());

}  // namespace
