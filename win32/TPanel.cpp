#include "win32/TPanel.h"

#include "bevel_painting.h"
#include "own_window_class.h"

namespace lab5 {

void TPanel::Create(const ControlDescription& control, HWND parent, RECT bounds, const LayoutScale& scale)
{
    RegisterOwnClass(ClassName, OwnedWindowProcedure<TPanel>);
    bevelWidth_ = scale(control.bevelWidth);
    borderWidth_ = scale(control.borderWidth);
    handle_ = CreateOwnControl(
        ClassName, control, WS_CLIPCHILDREN, WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, parent, bounds, this);
}

void TPanel::Paint(HDC dc) const
{
    RECT client;
    GetClientRect(handle_, &client);
    PaintBevel(dc, {0, 0}, PanelLines(client.right, client.bottom, bevelWidth_, borderWidth_));
}

LRESULT TPanel::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return Painted(handle_, [this](HDC dc) { Paint(dc); });
    // The controls' notifications and colours are the window's to give, and
    // so is the next control: a multi-line edit hands Tab to its parent.
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_NEXTDLGCTL:
        return SendMessageW(GetParent(handle_), message, wParam, lParam);
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

}  // namespace lab5
