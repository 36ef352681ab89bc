#include "screen_layout_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>

void TakeOverDensityScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

const lab5::LayoutScale& ScreenLayoutScale()
{
    // Qt's logical density is the one fonts are drawn at: the desktop's font
    // setting (Xft.dpi) or QT_FONT_DPI.
    static const lab5::LayoutScale scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return lab5::DensityScale(screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                                         : lab5::DesignedPixelsPerInch);
    }();
    return scale;
}
