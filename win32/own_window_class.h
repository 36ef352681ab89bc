#pragma once
// The program's own window classes: its forms, its application window, and
// the controls that Windows has no class for. Each is registered once, and
// each window is created with its object, which the window procedure finds
// again from the window.
#include "control_description.h"
#include "win32/TApplication.h"

#include <windows.h>

namespace lab5 {

// The class with the program's icon and the arrow cursor; registering it
// again, as each form of a class does, finds it registered.
void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, UINT style = 0);

// A visible child window of an own class for the control, at bounds in
// parent, created with owner; one that Windows refuses is CannotCreate.
HWND CreateOwnControl(const wchar_t* className, const ControlDescription& control, DWORD style, DWORD exStyle,
                      HWND parent, RECT bounds, void* owner);

// The object the window was created with, kept with the window from its
// first message (WM_NCCREATE) on; null before that.
template<class Owner>
Owner* WindowOwner(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window,
                          GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class whose windows an Owner object makes, as
// Windows' own samples write it once for all: the owner learns its window's
// handle from the first message and takes every message in its Message,
// inside the application's guard; a message before the first goes to
// DefWindowProcW. Owner befriends it for handle_ and Message.
template<class Owner>
LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Owner* owner = WindowOwner<Owner>(window, message, lParam);
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCCREATE)
        owner->handle_ = window;
    return Application->Guarded([&] { return owner->Message(message, wParam, lParam); });
}

// WM_PAINT for a window that draws itself with paint(HDC).
template<class Paint>
LRESULT Painted(HWND window, Paint&& paint)
{
    PAINTSTRUCT painting;
    HDC dc = BeginPaint(window, &painting);
    paint(dc);
    EndPaint(window, &painting);
    return 0;
}

}  // namespace lab5
