/*
 * Sets a window's background pixel straight through Qt's own xcb connection, and does nothing on
 * other platforms.
 */
#include "window_background.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

void SetWindowSystemBackground(QWidget* window, const QColor& colour)
{
#if QT_CONFIG(xcb)
    // The native window must exist already: without a handle nothing is set, and winId() is not
    // reached, which would create the window.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The toolkit's windows use a true-colour visual of 24 bits, red in the
    // high byte.
    const uint32_t pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    // xcb buffers requests, so without a flush the change could wait unsent.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(colour);
#endif
}
