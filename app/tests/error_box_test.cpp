/*
 * Puts errors through Application, either directly with HandleException and ShowException or by
 * letting an event handler throw under sendEvent, and checks the resulting box.
 * ErrorBoxWatcher().During runs an action and returns records of the boxes it opened, so their
 * number is asserted before boxes[0] is read. Allocation failures must end the process instead of
 * opening a box, so those cases are death tests, run in a child process.
 */
#include "TFormHost.h"
#include "Unit1.h"
#include "entry_guard.h"
#include "param_name.h"
#include "program_fixture.h"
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
    const auto boxes = ErrorBoxWatcher().During(
        [] { Application->HandleException(EConvertError("'abc' is not a valid floating point value")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title());
    // The isolation marks go inside the quotes, and the full stop is added for the box: the error
    // was raised without one.
    EXPECT_EQ(boxes[0].text, "'\u2068abc\u2069' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].modality, Qt::ApplicationModal);
}

TEST_F(ErrorBoxTest, ShowsTheTypedTextAsPlainTextNeverAsMarkup)
{
    const auto boxes = ErrorBoxWatcher().During([] {
        Application->HandleException(
            EConvertError("'<b>37</b><img src=\"x.png\">' is not a valid floating point value"));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);
    EXPECT_EQ(boxes[0].text, "'\u2068<b>37</b><img src=\"x.png\">\u2069' is not a valid floating point value.");
}

TEST_F(ErrorBoxTest, ALongTextGivesABoxThatFitsTheScreen)
{
    // Three ways to outgrow the box: 2^20 digits have no space to break after, 3000 spaces can be
    // broken anywhere, and 300 "<br>" would each start a line if read as markup. The last is 1200
    // characters, small enough to be laid out whole, yet over the seven lines of 80 that the box
    // allows, so it is shortened too.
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
        // A line break may fall inside the closing words, so line feeds are removed before
        // comparing.
        EXPECT_TRUE(QString(boxes[0].text).remove(u'\n').endsWith("' is not a valid floating point value."))
            << boxes[0].text.toStdString();
        // Only the box is shortened. The error keeps the text plus 38 characters: two quotes and
        // the 36 of " is not a valid floating point value".
        EXPECT_EQ(error.Message.size(), text.size() + 38);
    }
}

TEST_F(ErrorBoxTest, SuspendsTheStayOnTopStandingAndGivesTheFocusBack)
{
    StartUp();
    // focusWidget() is null while no window of the program is active, so activation is awaited
    // here and again after the box closes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    const auto boxes = ErrorBoxWatcher().During([] { Application->ShowException(Exception("stop")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].stayOnTopWindows, 0);
    EXPECT_TRUE(Form1->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Form1->isVisible());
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
        // The error leaves through Qt's event delivery, so the return below is reached only if
        // raise_ does not throw.
        raise_();
        return true;
    }

private:
    std::function<void()> raise_;
};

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
        QCoreApplication::sendEvent(&receiver, &event);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetParam().shown);
    EXPECT_FALSE(Application->Terminated());
}

// A message already ending in a full stop gets no second one. The last two cases expect an empty
// text: what() of a standard exception is not shown.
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
    // The "threadsafe" style starts the test program afresh for the child instead of continuing
    // from a bare fork, which matters once the toolkit may have threads running.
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
    // No event is involved here: the error reaches RunGuarded itself, which must exit with 1
    // rather than return its 0.
    EXPECT_EXIT(RunGuarded([] { throw std::bad_alloc(); }), testing::ExitedWithCode(1), "lab5: out of memory\n");
}

// The empty last field is not read by this suite.
INSTANTIATE_TEST_SUITE_P(Raised, AllocationFailure,
                         testing::Values(HandlerError{{"InTheToolkit"}, [] { throw std::bad_alloc(); }, ""},
                                         HandlerError{
                                             {"InAHandler"}, [] { CallHandler([] { throw std::bad_alloc(); }); }, ""}),
                         ParamName());

}  // namespace
