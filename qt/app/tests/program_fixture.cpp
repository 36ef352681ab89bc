/*
 * Gives each test a fresh application and a way past its error boxes. A box blocks the action that
 * opened it, so a timer running in the box's own event loop finds it, records it and presses OK,
 * after which the action goes on.
 */
#include "program_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace {

int CountStayOnTopWindows()
{
    int count = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->flags().testFlag(Qt::WindowStaysOnTopHint))
            ++count;
    }
    return count;
}

}  // namespace

ErrorBoxWatcher::ErrorBoxWatcher()
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Most ticks may find no box, or one not yet on the screen; the next tick looks again.
        if (!box || !box->isVisible())
            return;
        // Recorded before the click, which closes the box.
        shown_.push_back({box->windowTitle(),
                          box->text(),
                          box->icon(),
                          box->standardButtons(),
                          box->windowModality(),
                          box->textFormat(),
                          box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->grab().toImage(),
                          box->frameGeometry().size(),
                          box->screen()->availableGeometry().size(),
                          CountStayOnTopWindows()});
        box->button(QMessageBox::Ok)->click();
    });
}

std::vector<ShownErrorBox> ErrorBoxWatcher::During(const std::function<void()>& action)
{
    shown_.clear();
    timer_.start();
    action();
    timer_.stop();
    return shown_;
}

ProgramTest::ProgramTest()
{
    StartProgramState();  // a fresh start
    // The toolkit keeps referring to argc and argv, so both are members declared before
    // application_ and are destroyed after it.
    application_ = std::make_unique<TApplication>(argc_, argv_);
}

ProgramTest::~ProgramTest() = default;
