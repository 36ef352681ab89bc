/*
 * Runs the program's window side: a zero-sized window stands behind the taskbar entry and a
 * message loop serves the forms. The constructor sets the global Application, which
 * WindowProcedure and the forms read, so it must run before the first form is made. Adopt takes
 * over each form and makes the first one the main one; Run shows that one and loops until the quit
 * message. Errors pass through HandleException to ShowException, which blocks the forms while its
 * box is open. The destructor takes the forms down before the window that owns them.
 */
#include "win32/TApplication.h"

#include "error_box_copy.h"
#include "own_window_class.h"
#include "program_state.h"
#include "shown_text.h"
#include "title_from_file_name.h"
#include "wide_text.h"
#include "win32/TForm.h"

#include <algorithm>

namespace lab5 {

TApplication* Application = nullptr;

namespace {

constexpr wchar_t ApplicationClass[] = L"TApplication";
// Posted to the application's window when it is activated, from the
// taskbar: the activation goes on to the form the student was in.
constexpr UINT ActivateForm = WM_APP;

std::wstring ExecutableTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit returns the full buffer size, so the buffer doubles, 260 to 520
        // and so on, until the result is shorter.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // With no separator find_last_of gives npos, and npos + 1 is 0: the whole text is then the
    // name.
    const std::wstring_view name = std::wstring_view(path).substr(path.find_last_of(L"\\/") + 1);
    const std::u16string title =
        TitleFromFileName(std::u16string(name.begin(), name.end()), [](std::u16string_view text) {
            std::wstring lower(text.begin(), text.end());
            CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
            return std::u16string(lower.begin(), lower.end());
        });
    return std::wstring(title.begin(), title.end());
}

// Ctrl+A, which selects an edit box's whole text: Windows' edit boxes take
// it only in common controls 6, which the program does not load.
bool IsSelectAll(const MSG& message)
{
    // The 0x8000 bit means the key is down. Alt must be up, since AltGr counts as Ctrl+Alt.
    if (message.message != WM_KEYDOWN || message.wParam != 'A' || !(GetKeyState(VK_CONTROL) & 0x8000)
        || (GetKeyState(VK_MENU) & 0x8000))
        return false;
    // Longer class names are cut to seven characters, which still cannot equal Edit.
    wchar_t name[8];
    return GetClassNameW(message.hwnd, name, 8) > 0 && lstrcmpiW(name, L"Edit") == 0;
}

}  // namespace

TApplication::TApplication()
    : title_(ExecutableTitle())
    , taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated"))
{
    Application = this;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterOwnClass(ApplicationClass, WindowProcedure);
    // Of no size: the window shows only as the taskbar entry, with the
    // title and the icon, once it is made visible (ShowTaskbarEntry).
    handle_ = CreateWindowExW(0,
                              ApplicationClass,
                              title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2,
                              GetSystemMetrics(SM_CYSCREEN) / 2,
                              0,
                              0,
                              nullptr,
                              nullptr,
                              instance,
                              nullptr);
    if (!handle_)
        throw Exception("Cannot create the application window");
    // SWP_NOSIZE is not given, so the zeros are taken as the size and only the place is kept.
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TApplication::~TApplication()
{
    // The last created goes first. Each entry leaves the list before its window is destroyed, so
    // Owns no longer meets it, and the caller's reference becomes null only after the form is
    // deleted.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.form->DestroyHandle();
        owned.form.reset();
        owned.resetReference();
    }
    DestroyWindow(handle_);
    Application = nullptr;
}

void TApplication::Adopt(TForm* form, std::function<void()> resetReference)
{
    forms_.push_back({std::unique_ptr<TForm>(form), std::move(resetReference)});
    if (!mainForm_)
        mainForm_ = form;
}

bool TApplication::Owns(HWND window) const
{
    return std::any_of(
        forms_.begin(), forms_.end(), [window](const OwnedForm& owned) { return owned.form->Handle() == window; });
}

void TApplication::ShowTaskbarEntry()
{
    // Shown once the entry window is up rather than before it: under wine
    // each visible window is a window of the X server, made when it shows.
    if (!IsWindowVisible(handle_))
        ShowWindow(handle_, SW_SHOWNA);
}

void TApplication::Run()
{
    ShowTaskbarEntry();
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 on failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsSelectAll(message)) {
            SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
            // Not translated, so the edit box gets no control character for the key.
            continue;
        }
        // Tab, Shift+Tab, Enter and Escape as a dialog box takes them, in the
        // form the message is for.
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        // A message IsDialogMessageW has handled must not be translated or dispatched again.
        if (root && Owns(root) && IsDialogMessageW(root, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::HandleException(const Exception& error)
{
    // A captured mouse would keep sending its input to the capturing window instead of the box.
    if (GetCapture())
        ReleaseCapture();
    ShowException(error);
}

void TApplication::ShowException(const Exception& error)
{
    const HWND active = GetActiveWindow();
    const HWND focused = GetFocus();
    HWND owner = mainForm_ && mainForm_->Visible()   ? mainForm_->Handle()
                 : active && IsWindowVisible(active) ? active
                                                     : handle_;
    std::vector<HWND> disabled;
    std::vector<HWND> onTop;
    for (const auto& [form, reset] : forms_) {
        const HWND window = form->Handle();
        // MessageBoxW disables its owner itself. Only forms that were enabled are listed, so one
        // already disabled stays so afterwards.
        if (window != owner && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
        // A topmost form could otherwise cover the box.
        if (form->StaysOnTop() && form->Visible()) {
            SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            onTop.push_back(window);
        }
    }
    ShowTaskbarEntry();
    const std::wstring text = Widened(ErrorBoxText(error.Message));
    {
        const ErrorBoxCopy copy(title_, text);
        MessageBoxW(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
    }
    // Done before the activation below, as a disabled window cannot take the focus.
    for (HWND window : disabled)
        EnableWindow(window, TRUE);
    for (HWND window : onTop)
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (active && IsWindowVisible(active)) {
        SetActiveWindow(active);
        if (focused && IsChild(active, focused))
            SetFocus(focused);
    }
}

void TApplication::Restore()
{
    if (IsIconic(handle_))
        ShowWindow(handle_, SW_RESTORE);
}

LRESULT CALLBACK TApplication::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Application)
        return DefWindowProcW(window, message, wParam, lParam);
    // A failed registration leaves taskbarCreated_ at 0, which would match WM_NULL; hence the
    // second test.
    if (message == WM_SETTINGCHANGE || (message == Application->taskbarCreated_ && message != 0)) {
        // The thread's locale is the user's again, so that the new settings
        // are read.
        SetThreadLocale(GetUserDefaultLCID());
        RefreshDecimalSeparator();
    }
    switch (message) {
    case WM_ACTIVATE:
        // Posted, not done here, so that this activation finishes before another window is
        // activated.
        if (LOWORD(wParam) != WA_INACTIVE)
            PostMessageW(window, ActivateForm, 0, 0);
        return 0;
    case ActivateForm:
        if (Application->active_ && !IsIconic(window)) {
            const HWND form = Application->active_->Handle();
            if (IsIconic(form))
                ShowWindow(form, SW_RESTORE);
            if (IsWindowVisible(form))
                SetActiveWindow(form);
        }
        return 0;
    case WM_CLOSE:
        // Closing from the taskbar asks the main form, whose OnClose may refuse. Without the
        // default handling this window is not destroyed.
        if (Application->mainForm_)
            Application->mainForm_->Close();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lab5
