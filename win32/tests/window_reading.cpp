/*
 * Reads a window's state through Win32 calls, asking the window itself for its text by message and
 * the window manager for the rest. Nothing here throws on a failed call: the result is then empty,
 * zeroed or null, so callers must check it.
 */
#include "window_reading.h"

namespace lab5::driver {

// Asked of the window itself: GetWindowTextW gives only captions, not the
// texts of another program's controls. A program that does not answer in
// time reads as empty.
std::wstring WindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    // WM_GETTEXT counts the terminating null in the buffer size but not in its result: a text of 5
    // gets 6 characters of room and is cut back to 5.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(
            window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000, &copied))
        return {};
    text.resize(copied);
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    return name;
}

RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool IsTopmost(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

namespace {

struct ChildSearch {
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK FindChildOfClass(HWND child, LPARAM parameter)
{
    auto* search = reinterpret_cast<ChildSearch*>(parameter);
    // Compares the whole name, case included; TRUE goes on to the next child, FALSE ends the
    // enumeration at the first match.
    if (ClassName(child) != search->className)
        return TRUE;
    search->found = child;
    return FALSE;
}

GUITHREADINFO ThreadInfo(DWORD threadId)
{
    GUITHREADINFO info{};
    // GetGUIThreadInfo requires the size to be set beforehand.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(threadId, &info);
    return info;
}

}  // namespace

HWND ChildOfClass(HWND parent, const wchar_t* className)
{
    ChildSearch search{className, nullptr};
    EnumChildWindows(parent, FindChildOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FocusOfThread(DWORD threadId)
{
    return ThreadInfo(threadId).hwndFocus;
}

HWND ActiveOfThread(DWORD threadId)
{
    return ThreadInfo(threadId).hwndActive;
}

}  // namespace lab5::driver
