#include "qt/app/TApplication.h"

#include "accessible_form.h"
#include "application_title.h"
#include "blocked_windows.h"
#include "caught_exception.h"
#include "error_box_recall.h"
#include "out_of_memory.h"
#include "program_state.h"
#include "qt/widgets/TForm.h"
#include "shown_text.h"
#include "stay_on_top_suspension.h"
#include "toolkit_translation.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <algorithm>

using namespace lab5;

TApplication* Application = nullptr;

namespace {

// The program takes no arguments: the toolkit sees only the program's name,
// so that none of its own options (-reverse, -style, -platform) applies.
int& WithoutArguments(int& argc)
{
    argc = std::min(argc, 1);
    return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(WithoutArguments(argc), argv)
    , title_(ApplicationTitle(applicationFilePath()))
{
    Application = this;
    SetFormHost(this);
    InstallAccessibleForms();
    setApplicationVersion(QStringLiteral(LAB5_VERSION));
    toolkitTranslation_ = RussianToolkitTranslation();
    installTranslator(toolkitTranslation_.get());
    // Read as PNG outright: probing the format would load every image format
    // plugin installed, and the program uses none of them.
    QImageReader icon(QStringLiteral(":/lab5.png"), "png");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // Only closing the main window ends the program; hiding the last
    // visible window does not.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.form.reset();
        owned.resetReference();
    }
    mainForm_ = nullptr;
    SetFormHost(nullptr);
    Application = nullptr;
}

void TApplication::Adopt(TForm* form, std::function<void()> resetReference)
{
    forms_.push_back({std::unique_ptr<TForm>(form), std::move(resetReference)});
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::Run()
{
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    // A quit request made before the loop starts ends it at once.
    if (!terminated_)
        exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    exit(0);
}

void TApplication::HandleException(const Exception& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ShowException(error);
}

void TApplication::ShowException(const Exception& error)
{
    // The window the student was in, or the one just asked to be activated,
    // which the window system may not have activated yet.
    const QPointer<TForm> activeWindow = LastActivated();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        const StayOnTopSuspension suspension;
        // Transient for a window of the program, so that the window system
        // minimises and restores the box with it and lists the two as one,
        // instead of for the toolkit's hidden leader window: for the main
        // window while it is up, which the window system then keeps above
        // the others with the box, else for the window the student was in.
        TForm* const mainForm = mainForm_ && mainForm_->isVisible() ? mainForm_ : nullptr;
        QWidget* const owner = mainForm                                    ? mainForm
                               : activeWindow && activeWindow->isVisible() ? activeWindow.data()
                                                                           : nullptr;
        QMessageBox box(QMessageBox::Critical, title_, QString(), QMessageBox::Ok, owner);
        // The message holds the student's text, which is shown as typed and
        // never read as markup.
        box.setTextFormat(Qt::PlainText);
        const QString text = QString::fromStdString(ErrorBoxText(error.Message));
        box.setText(text);
        // A shortened message's lines are for the eye; a screen reader reads
        // the message as one.
        if (auto* const label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(QString(text).replace(u'\n', u' '));
        box.setWindowModality(Qt::ApplicationModal);
        std::vector<QWidget*> windows;
        for (const OwnedForm& owned : forms_)
            windows.push_back(owned.form.get());
        const BlockedWindows blocked(windows);
        const ErrorBoxRecall recall(&box);
        box.exec();
    }
    if (!activeWindow)
        return;
    activeWindow->activateWindow();
    // Focus in another window stays there: the window focuses its own
    // control, or its first one, when it is activated.
    if (focused && focused->window() == activeWindow)
        focused->setFocus(Qt::OtherFocusReason);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        EndOutOfMemory();
    } catch (...) {
        HandleException(CaughtException());
    }
    return false;
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        RefreshDecimalSeparator();
    return QApplication::event(event);
}
