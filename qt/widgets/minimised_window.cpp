#include "minimised_window.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

bool MapMinimisedWindow(QWidget* window)
{
#if QT_CONFIG(xcb)
    // Qt's own way out of the minimised state also asks the window manager to
    // drop the maximised state and add it again, so a maximised window passes
    // through the normal state on its way back. Mapping it keeps its state.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    xcb_map_window(connection, static_cast<xcb_window_t>(window->winId()));
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}
