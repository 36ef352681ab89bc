#pragma once
// What a student sees of a window, read through the window manager's own
// calls: its text, class, place, standing and the control with the focus.
#include <string>
#include <windows.h>

namespace lab5::driver {

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
RECT WindowRect(HWND window);
bool IsTopmost(HWND window);
// The first child (at any depth) of the class, or null.
HWND ChildOfClass(HWND parent, const wchar_t* className);
// The window with the keyboard focus and the active window in the thread's
// input queue, as GetGUIThreadInfo gives them.
HWND FocusOfThread(DWORD threadId);
HWND ActiveOfThread(DWORD threadId);

}  // namespace lab5::driver
