#include "message_box_reading.h"

#include "window_reading.h"

namespace lab5::driver {

namespace {

std::vector<COLORREF> Pixels(HDC dc, int width, int height)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    return pixels;
}

// Whether the control shows the icon, as its pixels on the screen tell: an
// icon's handle belongs to the program that loaded it and reads as nothing
// in another. The icon is drawn for comparison on the control's own
// background, the colour of its top-left corner, which icons leave clear.
bool ShowsIcon(HWND control, HICON icon)
{
    RECT client{};
    GetClientRect(control, &client);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    const int width = client.right, height = client.bottom;
    HDC screen = GetDC(nullptr);
    HDC shown = CreateCompatibleDC(screen), drawn = CreateCompatibleDC(screen);
    HBITMAP shownBitmap = CreateCompatibleBitmap(screen, width, height);
    HBITMAP drawnBitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ oldShown = SelectObject(shown, shownBitmap), oldDrawn = SelectObject(drawn, drawnBitmap);
    BitBlt(shown, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    HBRUSH background = CreateSolidBrush(GetPixel(shown, 0, 0));
    FillRect(drawn, &client, background);
    DeleteObject(background);
    DrawIconEx(drawn, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    const bool same = width > 0 && height > 0 && Pixels(shown, width, height) == Pixels(drawn, width, height);
    SelectObject(shown, oldShown);
    SelectObject(drawn, oldDrawn);
    DeleteObject(shownBitmap);
    DeleteObject(drawnBitmap);
    DeleteDC(shown);
    DeleteDC(drawn);
    ReleaseDC(nullptr, screen);
    return same;
}

}  // namespace

MessageBoxSeen ReadMessageBox(HWND box)
{
    MessageBoxSeen seen;
    seen.caption = WindowText(box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = ClassName(child);
        if (kind == L"Button") {
            seen.buttons.push_back(WindowText(child));
        } else if (kind == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            seen.stopIcon = seen.stopIcon || ShowsIcon(child, LoadIconW(nullptr, IDI_HAND));
        } else if (kind == L"Static" && GetWindowTextLengthW(child) > 0) {
            seen.text = WindowText(child);
        }
    }
    return seen;
}

}  // namespace lab5::driver
