#include "error_box_recall.h"

#include "minimised_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

void Recall(QWidget* box)
{
    if (!box || !box->isVisible())
        return;
    // The window system may have minimised the box without the toolkit
    // knowing yet: mapping it again brings it back, and changes nothing
    // where it is up.
    if (!MapMinimisedWindow(box) && box->isMinimized())
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->raise();
    box->activateWindow();
}

#if QT_CONFIG(xcb)
// The X window an event of the kinds watched happened in, or none.
xcb_window_t ClickedOrFocused(const xcb_generic_event_t* event)
{
    switch (event->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    case XCB_FOCUS_IN:
        return reinterpret_cast<const xcb_focus_in_event_t*>(event)->event;
    default:
        return XCB_WINDOW_NONE;
    }
}
#endif

}  // namespace

ErrorBoxRecall::ErrorBoxRecall(QWidget* box)
    : box_(box)
{
    focus_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this](QWindow* focused) {
        if (focused && box_ && focused != box_->windowHandle())
            Recall(box_);
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ErrorBoxRecall::~ErrorBoxRecall()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    QObject::disconnect(focus_);
}

bool ErrorBoxRecall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#if QT_CONFIG(xcb)
    if (eventType == "xcb_generic_event_t" && box_) {
        const xcb_window_t window = ClickedOrFocused(static_cast<xcb_generic_event_t*>(message));
        // Once the toolkit has handled the event; never for a click into
        // the box itself.
        if (window != XCB_WINDOW_NONE && window != static_cast<xcb_window_t>(box_->winId()))
            QMetaObject::invokeMethod(
                qGuiApp, [box = box_] { Recall(box); }, Qt::QueuedConnection);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}
