#include "TPanel.h"

#include "own_window_class.h"

namespace lab5 {

namespace {

void FillLine(HDC dc, int left, int top, int right, int bottom, int colour)
{
    const RECT line{left, top, right, bottom};
    FillRect(dc, &line, GetSysColorBrush(colour));
}

// Nested one-pixel rectangles from the rectangle inwards, their top and left
// edges in one colour and their bottom and right edges in the other.
RECT DrawBevel(HDC dc, RECT rectangle, int width, int topLeft, int bottomRight)
{
    for (int i = 0; i < width && rectangle.right > rectangle.left && rectangle.bottom > rectangle.top; ++i) {
        FillLine(dc, rectangle.left, rectangle.top, rectangle.right, rectangle.top + 1, topLeft);
        FillLine(dc, rectangle.left, rectangle.top, rectangle.left + 1, rectangle.bottom, topLeft);
        FillLine(dc, rectangle.left, rectangle.bottom - 1, rectangle.right, rectangle.bottom, bottomRight);
        FillLine(dc, rectangle.right - 1, rectangle.top + 1, rectangle.right, rectangle.bottom, bottomRight);
        InflateRect(&rectangle, -1, -1);
    }
    return rectangle;
}

}  // namespace

void TPanel::Create(const ControlDescription& control, HWND parent, RECT bounds, const LayoutScale& scale)
{
    RegisterOwnClass(ClassName, WindowProcedure);
    bevelWidth_ = scale(control.bevelWidth);
    borderWidth_ = scale(control.borderWidth);
    handle_ = CreateOwnControl(
        ClassName, control, WS_CLIPCHILDREN, WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, parent, bounds, this);
}

void TPanel::Paint(HDC dc) const
{
    RECT client;
    GetClientRect(handle_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT inside = DrawBevel(dc, client, bevelWidth_, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    InflateRect(&inside, -borderWidth_, -borderWidth_);
    DrawBevel(dc, inside, bevelWidth_, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

LRESULT CALLBACK TPanel::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* panel = WindowOwner<const TPanel>(window, message, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return Painted(window, [panel](HDC dc) {
            if (panel)
                panel->Paint(dc);
        });
    // The controls' notifications and colours are the window's to give, and
    // so is the next control: a multi-line edit hands Tab to its parent.
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_NEXTDLGCTL:
        return SendMessageW(GetParent(window), message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace lab5
