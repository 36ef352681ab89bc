#include "layout_scale.h"

namespace lab5 {

namespace {

constexpr int DesignedPixelsPerInch = 96;

// Windows 10's per-window density, where the system has it; Windows 7 and 8
// have one density for the whole desktop.
UINT WindowPixelsPerInch(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window && getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(window); dpi > 0)
            return dpi;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : DesignedPixelsPerInch;
}

}  // namespace

LayoutScale ScreenLayoutScale(HWND window)
{
    // The form font (MS Sans Serif, -11) has text 13 pixels high at 96 pixels
    // per inch, and its height grows with the density. Its text height is
    // reckoned so rather than measured, as the font's stand-ins (wine's among
    // them) are a pixel lower or higher than the font itself.
    return {MulDiv(DesignedTextHeight, static_cast<int>(WindowPixelsPerInch(window)), DesignedPixelsPerInch)};
}

}  // namespace lab5
