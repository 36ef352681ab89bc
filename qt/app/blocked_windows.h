#pragma once
// The program's windows while an error box blocks them. Qt only withholds
// their input, so a screen reader is told that every control of theirs is
// "sensitive", as if the student could use it. While it lives, a
// BlockedWindows disables the windows, as Windows disables the windows an
// application-modal box blocks, and keeps their look: a blocked window
// paints as it did, greying nothing. The windows' contents are disabled, so
// that the box, a window of one of them, is not.
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <vector>

class BlockedWindows {
public:
    explicit BlockedWindows(const std::vector<QWidget*>& windows);
    ~BlockedWindows();
    BlockedWindows(const BlockedWindows&) = delete;
    BlockedWindows& operator=(const BlockedWindows&) = delete;

private:
    struct Blocked {
        QPointer<QWidget> content;
        QPalette palette;
    };
    std::vector<Blocked> blocked_;
};
