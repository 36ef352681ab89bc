/*
 * Replaces an Edit control's window procedure so that pasted text loses its line breaks, and
 * passes the other messages to the procedure that was there before, kept in a window property.
 */
#include "one_line_box.h"

#include "clipboard.h"
#include "line_breaks.h"

#include <algorithm>
#include <string>

namespace lab5 {

namespace {

constexpr wchar_t EditProcedureProperty[] = L"lab5.EditProcedure";

LRESULT CALLBACK OneLineProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(edit, EditProcedureProperty));
    if (message == WM_PASTE) {
        std::wstring text = ClipboardText(edit);
        text.erase(std::remove_if(text.begin(), text.end(), [](wchar_t c) { return IsLineBreak(c); }), text.end());
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        return 0;
    }
    // The previous procedure was read above, so this last message still reaches it after the
    // property is gone.
    if (message == WM_NCDESTROY)
        RemovePropW(edit, EditProcedureProperty);
    return CallWindowProcW(previous, edit, message, wParam, lParam);
}

}  // namespace

void KeepOneLine(HWND edit, int maxLength)
{
    SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    // Stored before the swap, because OneLineProcedure looks it up for each message. Call this
    // once per box: a second call would store OneLineProcedure as its own predecessor.
    SetPropW(edit, EditProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OneLineProcedure));
}

}  // namespace lab5
