/*
 * Clears the flag on the visible windows that have it, remembers them and raises them again at
 * each focus change, until the destructor sets the flag back.
 */
#include "stay_on_top_suspension.h"

#include <QGuiApplication>

StayOnTopSuspension::StayOnTopSuspension()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->flags().testFlag(Qt::WindowStaysOnTopHint)) {
            window->setFlag(Qt::WindowStaysOnTopHint, false);
            suspended_.emplace_back(window);
        }
    }
    RaiseSuspended();
    activation_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this] { RaiseSuspended(); });
}

StayOnTopSuspension::~StayOnTopSuspension()
{
    // The lambda holds this, so the connection must not outlive the object.
    QObject::disconnect(activation_);
    for (const QPointer<QWindow>& window : suspended_) {
        if (window)
            window->setFlag(Qt::WindowStaysOnTopHint, true);
    }
}

void StayOnTopSuspension::RaiseSuspended()
{
    for (const QPointer<QWindow>& window : suspended_) {
        if (window)
            window->raise();
    }
    // Raised last, to end above the windows just raised.
    if (QWindow* box = QGuiApplication::modalWindow())
        box->raise();
}
