#pragma once
// While an error box is open, no window of the application may stay above
// it: the box would be hidden behind a stay-on-top window.
#include <QMetaObject>
#include <QPointer>
#include <QWindow>
#include <vector>

// Takes the stay-on-top standing from every visible window of the
// application that has it, for as long as the object lives, and gives it
// back afterwards. Meanwhile those windows are kept above the application's
// other windows, below only the modal box: a window shown just before, and
// activated once the window system has mapped it, would otherwise cover
// them. The window system's window is changed directly, so the windows stay
// mapped.
class StayOnTopSuspension {
public:
    StayOnTopSuspension();
    ~StayOnTopSuspension();
    StayOnTopSuspension(const StayOnTopSuspension&) = delete;
    StayOnTopSuspension& operator=(const StayOnTopSuspension&) = delete;

private:
    void RaiseSuspended();

    std::vector<QPointer<QWindow>> suspended_;
    QMetaObject::Connection activation_;
};
