#include "layout_scale.h"

namespace lab5 {

namespace {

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
    return DensityScale(static_cast<int>(WindowPixelsPerInch(window)));
}

}  // namespace lab5
