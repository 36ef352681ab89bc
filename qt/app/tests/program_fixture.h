#pragma once
// A fresh start of the program for each test: a new application object with
// the pseudo-random sequence in its start-up state. The error boxes it shows
// are read and closed with OK by an ErrorBoxWatcher.
#include "program_state.h"
#include "qt/app/TApplication.h"

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// What an error box showed, and the state of the application while it did.
struct ShownErrorBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    Qt::TextFormat textFormat;
    // The message as drawn.
    QImage message;
    // The box's outer size and the room its screen has for windows.
    QSize size;
    QSize screenRoom;
    // Windows that stood above the others while the box was open.
    int stayOnTopWindows;
};

// Watches for error boxes while an action runs, records each and presses its
// OK button. The boxes run their own event loop, in which the watcher's
// timer fires.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher();
    // Runs the action and returns the boxes it showed.
    std::vector<ShownErrorBox> During(const std::function<void()>& action);

private:
    QTimer timer_;
    std::vector<ShownErrorBox> shown_;
};

class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    int argc_ = 1;
    char name_[5] = "lab5";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TApplication> application_;
};
