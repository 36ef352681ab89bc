/*
 * Follows the program from its start to the destruction of its windows. The first tests run
 * StartUp and look at visibility, labels, position and lifetime. The later ones use small forms of
 * their own to pin down what CreateForm does with the global reference and the main form when
 * construction succeeds, throws, or meets an error in a creation handler. The last group lets
 * errors escape the start-up code inside RunGuarded and checks the box and the exit status.
 */
#include "start_up.h"

#include "entry_guard.h"
#include "param_name.h"
#include "program_fixture.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"
#include "qt/widgets/TForm.h"
#include "qt/widgets/TStringGrid.h"
#include "qt_printing.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <stdexcept>

using namespace lab5;

namespace {

using StartUpTest = ProgramTest;

TEST_F(StartUpTest, ShowsOnlyTheEntryWindowAndLabelsTheHiddenTable)
{
    StartUp();
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    // Goes over all top-level widgets, so a stray window besides the two forms would fail the test
    // too.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(window == Form1 || !window->isVisible()) << window->metaObject()->className();
    EXPECT_TRUE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[0][1]), "ТОЛЩИНА ПЛАСТИНЫ, (мм)");
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[0][3]), "НИЖН. МЕТКА, h2 (мм)");
    EXPECT_EQ(QString(Form2->StringGrid1->Cells[1][0]), "");
}

// The toolkit's own options on the command line change nothing: the entry
// window is not mirrored, no style is forced, and no argument is kept.
TEST(StartUpArguments, AreIgnored)
{
    // Arrays and not literals, because argv takes pointers to writable characters.
    char name[] = "lab5", reverse[] = "-reverse", style[] = "-style", windows[] = "windows";
    char* argv[] = {name, reverse, style, windows, nullptr};
    int argc = 4;
    const TApplication application(argc, argv);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"lab5"});
    EXPECT_NE(QApplication::style()->name(), "windows");
}

// Centred by its outer size, frame included, and sized to it once the
// window system has framed it.
TEST_F(StartUpTest, CentresTheEntryWindowOnTheScreen)
{
    StartUp();
    const QRect screen = Form1->screen()->geometry();
    // Integer division rounds down: on a screen of 1920 by 1080 the corner is at 693, 401.
    const QRect outer((screen.width() - 534) / 2, (screen.height() - 277) / 2, 534, 277);
    // The frame is added only after the window is shown, so the outer size is waited for before
    // the position is compared.
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->frameGeometry().size() == QSize(534, 277); }));
    EXPECT_EQ(Form1->frameGeometry(), outer);
}

TEST_F(StartUpTest, WindowsAreDestroyedWithTheApplication)
{
    StartUp();
    // These pointers become null when their window is destroyed, which shows the destruction
    // itself; the globals checked below could be cleared without it.
    const QPointer<TForm> entry = Form1;
    const QPointer<TForm> labWork = Form2;
    application_.reset();
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(labWork.isNull());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
}

// A window that records what its global reference held while it was built.
class ProbeForm : public TForm {
public:
    ProbeForm();
};
ProbeForm* Probe = nullptr;
ProbeForm* ProbeSeenDuringConstruction = nullptr;

ProbeForm::ProbeForm()
{
    // Copied inside the constructor, because afterwards nobody could tell when the reference was
    // set.
    ProbeSeenDuringConstruction = Probe;
    AfterConstruction();
}

// Declared ahead of its definition, since the constructor reads the global, which needs the type's
// name.
class BrokenForm;
BrokenForm* Broken = nullptr;
BrokenForm* BrokenSeenDuringConstruction = nullptr;

class BrokenForm : public TForm {
public:
    BrokenForm()
    {
        BrokenSeenDuringConstruction = Broken;
        // Thrown from the constructor itself, so there is no finished form to keep, unlike an
        // error in a creation handler.
        throw EConvertError("broken window");
    }
};

TEST_F(StartUpTest, CreateFormSetsTheReferenceBeforeConstruction)
{
    Application->CreateForm(Probe);
    EXPECT_NE(Probe, nullptr);
    // The address seen during construction must be that of the finished form, not merely some
    // non-null value.
    EXPECT_EQ(ProbeSeenDuringConstruction, Probe);
    EXPECT_EQ(Application->MainForm(), Probe);
}

TEST_F(StartUpTest, CreateFormResetsTheReferenceWhenConstructionFails)
{
    EXPECT_THROW(Application->CreateForm(Broken), EConvertError);
    // Shows that the reference was set before the throw, so the null below is a reset and not a
    // value never assigned.
    EXPECT_NE(BrokenSeenDuringConstruction, nullptr);
    EXPECT_EQ(Broken, nullptr);
    // A form that failed to build must not become the main form, even as the first one created.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// A window whose creation handler fails.
class FailingCreationForm : public TForm {
public:
    FailingCreationForm()
    {
        // Set before AfterConstruction, which is where the handler runs.
        OnCreate = [](TForm*) { throw Exception("creation failed"); };
        AfterConstruction();
    }
};
FailingCreationForm* FailingCreation = nullptr;

TEST_F(StartUpTest, ErrorInACreationHandlerIsShownAndConstructionGoesOn)
{
    // The error stops at the handler: CreateForm returns normally, and the form is kept and
    // becomes the main form.
    const auto boxes = ErrorBoxWatcher().During([] { Application->CreateForm(FailingCreation); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "creation failed.");
    EXPECT_NE(FailingCreation, nullptr);
    EXPECT_EQ(Application->MainForm(), FailingCreation);
}

struct EscapingError : NamedCase {
    std::function<void()> raise;
    const char* shown;
};

class ErrorEscapingStartUp : public ProgramTest, public testing::WithParamInterface<EscapingError> {};

TEST_P(ErrorEscapingStartUp, IsShownAndTheProgramEndsWithZero)
{
    // Starts at -1, so the 0 expected below can only come from RunGuarded.
    int exitCode = -1;
    const auto boxes = ErrorBoxWatcher().During([&] {
        exitCode = RunGuarded([&] {
            Application->Initialize();
            Application->CreateForm(Form1);
            // Throws past Run, so the event loop is never entered and RunGuarded has to show the
            // error itself.
            GetParam().raise();
            Application->Run();
        });
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetParam().shown);
    EXPECT_EQ(boxes[0].caption, Application->Title());
}

// In the FailedWindow case the entry window already exists when the second form throws, so the
// error comes out of CreateForm halfway through the start.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorEscapingStartUp,
    testing::Values(EscapingError{{"Exception"},
                                  [] { throw EConvertError("'x' is not a valid floating point value"); },
                                  "'x' is not a valid floating point value."},
                    EscapingError{{"FailedWindow"}, [] { Application->CreateForm(Broken); }, "broken window."},
                    EscapingError{{"StandardError"}, [] { throw std::runtime_error("not ours"); }, ""},
                    EscapingError{{"AnythingElse"}, [] { throw 5; }, ""}),
    ParamName());

}  // namespace
