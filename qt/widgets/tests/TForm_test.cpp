/*
 * Takes a small form through its life: creation, showing, minimising, closing, scrolling, its
 * framed bounds and its accessible name. SampleForm applies its settings and adds its controls
 * first and calls AfterConstruction last, as the creation handler has to find a finished form.
 * Tests that need an application behind the form pass the fixture's RecordingHost to SetFormHost
 * and then read what it noted: errors shown, terminations asked for and the form last activated.
 */
#include "qt/widgets/TForm.h"

#include "exceptions.h"
#include "qt_printing.h"
#include "recording_host.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lab5;

namespace {

// A form as a window description builds it: settings and two controls, then
// the end of construction.
class SampleForm : public TForm {
public:
    explicit SampleForm(bool visible, std::function<void(TForm*)> onCreate = {})
    {
        SetVisible(visible);
        SetWindowState(wsMaximized);
        (new QWidget(this))->setGeometry(10, 20, 300, 100);
        (new QWidget(this))->setGeometry(400, 50, 100, 250);
        // The handler must be in place before AfterConstruction, the step that runs it.
        OnCreate = std::move(onCreate);
        AfterConstruction();
    }
};

class TFormTest : public testing::Test {
protected:
    RecordingHost host;
};

TEST_F(TFormTest, OnCreateRunsOnceAtTheEndAndADescribedVisibleFormShowsMaximised)
{
    int runs = 0;
    // Starts as true, so the false expected below can only come from the handler.
    bool visibleDuringOnCreate = true;
    SampleForm form(true, [&](TForm* sender) {
        ++runs;
        visibleDuringOnCreate = sender->isVisible();
    });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(visibleDuringOnCreate);
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.isMaximized());

    SampleForm hidden(false);
    EXPECT_FALSE(hidden.isVisible());
    hidden.Show();
    EXPECT_TRUE(hidden.isMaximized());

    // Showing a window that is up only brings it to the front: a size the
    // user has given it stays.
    hidden.showNormal();
    hidden.Show();
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_FALSE(hidden.isMaximized());
}

// A window the user minimised would leave nothing on the screen: Show brings
// it back in its state, in front and active.
TEST_F(TFormTest, ShowBringsBackAMinimisedWindowInItsState)
{
    SetFormHost(&host);
    SampleForm form(false);
    form.Show();
    // The form has to be up and active before it is minimised, or the test would not start from a
    // window the user can see.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());
    form.Show();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isMaximized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(host.LastActivated(), &form);

    // Restored by the user before it was minimised, it comes back restored.
    form.showNormal();
    // The form was put into the normal state just before, so this time Show must not bring back a
    // maximised window.
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());
    ASSERT_FALSE(form.isMaximized());
    form.Show();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(form.isMaximized());
}

TEST_F(TFormTest, AnErrorInOnCreateGoesToTheHostAndConstructionGoesOn)
{
    const auto failing = [](TForm*) { throw Exception("broken"); };
    // No host has been set in this test yet, so the error leaves the constructor. With the host
    // set below, the same error is shown there and the form still appears.
    EXPECT_THROW(SampleForm(false, failing), Exception);

    SetFormHost(&host);
    SampleForm form(true, failing);
    EXPECT_EQ(host.shown, std::vector<std::string>{"broken"});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(TFormTest, CloseAppliesTheActionThatOnCloseLeaves)
{
    const struct {
        TForm::TCloseAction action;
        bool hidden;
    } cases[] = {
        {TForm::caHide, true},
        {TForm::caNone, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.action);
        SampleForm form(true);
        // Differs from the caHide expected below, so a handler that was not called fails the
        // check.
        TForm::TCloseAction offered = TForm::caNone;
        form.OnClose = [&](TForm* sender, TForm::TCloseAction& action) {
            EXPECT_EQ(sender, &form);
            // The action is noted before it is overwritten: on entry it holds what the form
            // proposes, on return what the handler decides.
            offered = action;
            action = expected.action;
        };
        form.close();  // the window system's close goes through Close
        EXPECT_EQ(offered, TForm::caHide);
        EXPECT_EQ(!form.isVisible(), expected.hidden);
    }
}

TEST_F(TFormTest, ClosingTheMainFormAsksTheApplicationToTerminate)
{
    SetFormHost(&host);
    SampleForm mainForm(true);
    SampleForm other(true);
    // The host decides which form is the main one: closing the other leaves the count at 0 and
    // merely hides that form.
    host.mainForm = &mainForm;
    other.Close();
    EXPECT_EQ(host.terminations, 0);
    EXPECT_FALSE(other.isVisible());
    mainForm.Close();
    EXPECT_EQ(host.terminations, 1);
    EXPECT_TRUE(mainForm.isVisible()) << "the loop's end takes it down, not the close action";
}

TEST_F(TFormTest, ScrollsWhenSmallerThanTheExtentOfItsControls)
{
    SampleForm form(false);
    // The client reaches the farthest edges of the two controls: 400 + 100 = 500 across and 50 +
    // 250 = 300 down.
    EXPECT_EQ(form.Client()->size(), QSize(500, 300));
    EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1) << "controls moved into the client";
    form.SetWindowState(TForm::wsNormal);
    // 200 x 150 is smaller than the 500 x 300 extent both ways and 600 x 400 is larger both ways,
    // so the two bars have to appear and then go.
    form.resize(200, 150);
    form.Show();
    // The bars are shown or hidden as the pending layout events are handled, so these are run
    // before looking.
    QApplication::processEvents();
    auto* scrolling = form.findChild<QScrollArea*>();
    EXPECT_TRUE(scrolling->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrolling->verticalScrollBar()->isVisible());
    form.resize(600, 400);
    QApplication::processEvents();
    EXPECT_FALSE(scrolling->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrolling->verticalScrollBar()->isVisible());
}

// The designed bounds are the window's in the normal state, frame included,
// whether it is first shown normal or maximised and then restored.
TEST_F(TFormTest, DesignedBoundsIncludeTheFrame)
{
    for (const TForm::TWindowState state : {TForm::wsNormal, TForm::wsMaximized}) {
        SCOPED_TRACE(state);
        SampleForm form(false);
        form.SetWindowState(state);
        form.SetLeft(263);
        form.SetTop(196);
        form.SetWidth(870);
        form.SetHeight(500);
        form.Show();
        // For the maximised case this is the restore, which has to arrive at the bounds set before
        // the first showing.
        form.showNormal();
        const QRect designed(263, 196, 870, 500);
        // The check below reports it if the frame never settles.
        (void)QTest::qWaitFor([&] { return form.frameGeometry() == designed; });
        EXPECT_EQ(form.frameGeometry(), designed);
        EXPECT_NE(form.geometry().size(), designed.size()) << "the window system's frame is not counted";
    }
}

TEST_F(TFormTest, StayOnTopIsAWindowFlag)
{
    SampleForm form(false);
    form.SetFormStyle(TForm::fsStayOnTop);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.SetFormStyle(TForm::fsNormal);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(TFormTest, ScreenReadersSeeAWindowNamedByItsCaption)
{
    SampleForm form(false);
    form.setWindowTitle("Ввод номера");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Ввод номера");
}

}  // namespace
