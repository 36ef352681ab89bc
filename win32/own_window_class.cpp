/*
 * Registers window classes and creates child windows of them, reporting a refusal by Windows as an
 * error. A class must be registered before CreateOwnControl names it, and both functions use the
 * executable's module as the instance.
 */
#include "own_window_class.h"

#include "creation_failure.h"
#include "exceptions.h"

namespace lab5 {

void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, UINT style)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    // A name that is already registered counts as success, and the first registration's procedure
    // and style stay in force.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Exception("Cannot register window class");
}

HWND CreateOwnControl(const wchar_t* className, const ControlDescription& control, DWORD style, DWORD exStyle,
                      HWND parent, RECT bounds, void* owner)
{
    // The size comes from the edges: left 10 and right 110 give a width of 100. The owner travels
    // as lpCreateParams, which WindowOwner picks up at WM_NCCREATE, before this call returns.
    HWND window = CreateWindowExW(exStyle,
                                  className,
                                  control.accessibleName,
                                  WS_CHILD | WS_VISIBLE | style,
                                  bounds.left,
                                  bounds.top,
                                  bounds.right - bounds.left,
                                  bounds.bottom - bounds.top,
                                  parent,
                                  nullptr,
                                  GetModuleHandleW(nullptr),
                                  owner);
    if (!window)
        CannotCreate(control.name);
    return window;
}

}  // namespace lab5
