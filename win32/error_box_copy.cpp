/*
 * Copies the shown error box as text when Ctrl+C or Ctrl+Insert is pressed in it. The constructor
 * puts the caption and text into shared variables and hooks the thread's dialog messages; Filter
 * spots the keys and calls CopyBox, which builds the text and writes it. The destructor removes
 * the hook.
 */
#include "error_box_copy.h"

#include "clipboard.h"
#include "wide_text.h"

namespace lab5 {

namespace {

constexpr std::wstring_view Rule = L"---------------------------\r\n";

// The box being shown; one at a time, on the one thread.
std::wstring boxCaption;
std::wstring boxText;

void CopyBox(HWND box)
{
    wchar_t button[64] = L"";
    GetDlgItemTextW(box, IDOK, button, 64);
    std::wstring text(Rule);
    text += boxCaption + L"\r\n";
    text += Rule;
    text += WithWindowsLineEnds(boxText) + L"\r\n";
    text += Rule;
    text += std::wstring(button) + L"   \r\n";
    text += Rule;
    if (!OpenClipboard(box))
        return;
    EmptyClipboard();
    // The size is in bytes and counts the terminating null, which marks the end of CF_UNICODETEXT
    // data.
    PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    CloseClipboard();
}

}  // namespace

ErrorBoxCopy::ErrorBoxCopy(std::wstring caption, std::wstring text)
{
    boxCaption = std::move(caption);
    boxText = std::move(text);
    hook_ = SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId());
}

ErrorBoxCopy::~ErrorBoxCopy()
{
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK ErrorBoxCopy::Filter(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN
        && (message->wParam == 'C' || message->wParam == VK_INSERT) && (GetKeyState(VK_CONTROL) & 0x8000)) {
        CopyBox(GetAncestor(message->hwnd, GA_ROOT));
        // A nonzero result keeps the key press from being handled further by the dialog.
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace lab5
