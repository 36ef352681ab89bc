#include "layout_scale.h"

namespace lab5 {

namespace {

// The forms' own font, from which no control takes its font: the reference
// of the layout's scale.
constexpr wchar_t FormFontFamily[] = L"MS Sans Serif";
constexpr int FormFontHeight = -11;
constexpr int DesignedPixelsPerInch = 96;

// Windows 10's per-window density, where the system has it; Windows 7 and 8
// have one density for the whole desktop.
UINT WindowPixelsPerInch(HWND window, HDC screen)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window && getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(window); dpi > 0)
            return dpi;
    return static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
}

}  // namespace

LayoutScale ScreenLayoutScale(HWND window)
{
    HDC screen = GetDC(nullptr);
    const int height =
        MulDiv(FormFontHeight, static_cast<int>(WindowPixelsPerInch(window, screen)), DesignedPixelsPerInch);
    HFONT font = CreateFontW(height,
                             0,
                             0,
                             0,
                             FW_NORMAL,
                             FALSE,
                             FALSE,
                             FALSE,
                             DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE,
                             FormFontFamily);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(screen, &metrics) != 0;
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    LayoutScale scale;
    if (measured && metrics.tmHeight > 0)
        scale.textHeight = metrics.tmHeight;
    return scale;
}

}  // namespace lab5
