/*
 * Checks the ways the event loop can end. Each trigger is queued before Run and fires once the
 * loop is turning; the test then looks at the terminated flag and at whether the lab-work window
 * is still up.
 */
#include "param_name.h"
#include "program_fixture.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"
#include "qt_printing.h"
#include "start_up.h"

#include <QTest>
#include <QTimer>

namespace {

struct Trigger : NamedCase {
    bool pressFirst;  // a successful press hides the entry window first
    std::function<void()> close;
    bool labWorkWindowStays;  // until the windows are destroyed at the end
};

class ShutdownTest : public ProgramTest, public testing::WithParamInterface<Trigger> {};

TEST_P(ShutdownTest, EndsTheEventLoop)
{
    StartUp();
    if (GetParam().pressFirst) {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        // Without this a failed press would leave the trigger testing the wrong starting state.
        ASSERT_FALSE(Form1->isVisible());
    }
    QTimer::singleShot(0, GetParam().close);
    // Keeps a failing trigger from holding the loop for ever.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Form2->isVisible(), GetParam().labWorkWindowStays);
}

// Closing the entry window ends the program even when it is hidden, and then the lab-work window
// is still visible after the loop. Both the toolkit's close() and the form's Close() are tried.
INSTANTIATE_TEST_SUITE_P(
    Triggers, ShutdownTest,
    testing::Values(Trigger{{"EntryWindowClosedByTheWindowSystem"}, false, [] { Form1->close(); }, false},
                    Trigger{{"EntryWindowClosed"}, false, [] { Form1->Close(); }, false},
                    Trigger{{"HiddenEntryWindowClosedFromTheTaskbar"}, true, [] { Form1->Close(); }, true},
                    Trigger{{"LabWorkWindowClosedByTheWindowSystem"}, true, [] { Form2->close(); }, false},
                    Trigger{{"LabWorkWindowClosed"}, true, [] { Form2->Close(); }, false}),
    ParamName());

using ShutdownOrderTest = ProgramTest;

TEST_F(ShutdownOrderTest, AQuitRequestBeforeTheLoopEndsItAtOnce)
{
    StartUp();
    // The request comes while no loop is running, so Run has to notice it by itself; otherwise the
    // test would hang.
    Application->Terminate();
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
