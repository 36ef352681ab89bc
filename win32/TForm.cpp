/*
 * Builds a top-level window from a FormDescription, adds controls to it and handles its messages.
 * The constructor makes the hidden window; controls follow, a parent before its children, and each
 * is entered in windows_ by the address of its description, so descriptions must stay where they
 * are. AfterConstruction then measures the controls, sets the scroll bars, runs OnCreate and shows
 * the form if asked. From there Message takes over, passing colours, focus, closing and scrolling
 * to the other methods. The form owns its fonts and brushes and frees them after its window is
 * gone.
 */
#include "win32/TForm.h"

#include "accessible_texts.h"
#include "centred_position.h"
#include "creation_failure.h"
#include "font_quality.h"
#include "own_window_class.h"
#include "win32/TApplication.h"

#include <algorithm>
#include <string_view>

namespace lab5 {

namespace {

// Control identifiers above those the dialog keys send (IDOK, IDCANCEL).
constexpr int FirstControlId = 100;
// The distance one click on a scroll bar's arrow scrolls, before scaling.
constexpr int ScrollLine = 8;

// Shared by all forms, so that controls in different forms get different identifiers too: 100, 101
// and so on.
int nextControlId = FirstControlId;

bool IsOneLineEdit(HWND control)
{
    wchar_t name[8];
    return GetClassNameW(control, name, 8) > 0 && std::wstring_view(name) == L"Edit"
           && !(GetWindowLongW(control, GWL_STYLE) & ES_MULTILINE);
}

}  // namespace

TForm::TForm(const FormDescription& description, const wchar_t* className)
    : description_(description)
    , scale_(ScreenLayoutScale(nullptr))
{
    RegisterOwnClass(className, OwnedWindowProcedure<TForm>, CS_DBLCLKS);
    // The application's window owns this one, so Application must already be set. There is no
    // WS_VISIBLE: the form stays hidden until Show.
    handle_ = CreateWindowExW(description.stayOnTop ? WS_EX_TOPMOST | WS_EX_CONTROLPARENT : WS_EX_CONTROLPARENT,
                              className,
                              description.caption,
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                              scale_(description.left),
                              scale_(description.top),
                              scale_(description.width),
                              scale_(description.height),
                              Application->Handle(),
                              nullptr,
                              GetModuleHandleW(nullptr),
                              this);
    if (!handle_)
        CannotCreate(className);
    // Made once the window is there, so that a failed construction leaves
    // nothing behind; the window is hidden until then and paints nothing.
    background_ = CreateSolidBrush(static_cast<COLORREF>(description.colour));
}

TForm::~TForm()
{
    // Comes first, so that no window still uses the fonts and brushes deleted below; it does
    // nothing if the handle is already destroyed.
    DestroyHandle();
    for (HFONT font : fonts_)
        DeleteObject(font);
    for (HBRUSH brush : brushes_)
        DeleteObject(brush);
    DeleteObject(background_);
}

void TForm::DestroyHandle()
{
    if (!handle_)
        return;
    // Cleared before the destruction, so that code reading it for the messages DestroyWindow sends
    // no longer finds this form.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    handle_ = nullptr;
}

// Needs the controls to be there already: the scrollable extent is their furthest right and bottom
// edge. Unscaled, a control at 10 with width 200 reaches 210.
void TForm::AfterConstruction()
{
    for (const auto& [control, window] : windows_) {
        // A nested control's bounds are relative to its parent, so they say nothing about the
        // form's extent.
        if (control->parent)
            continue;
        const RECT bounds = ScaledBounds(*control);
        extent_.cx = std::max<LONG>(extent_.cx, bounds.right);
        extent_.cy = std::max<LONG>(extent_.cy, bounds.bottom);
    }
    UpdateScrollBars();
    // Runs before Show, so what the handler changes is in place when the form first appears.
    if (OnCreate)
        OnCreate(this);
    if (description_.visible)
        Show();
}

void TForm::Show()
{
    // An owned window stays hidden while its owner is minimised, so the application's window comes
    // back first.
    Application->Restore();
    if (!shown_) {
        shown_ = true;
        if (description_.centred) {
            // On the whole screen, a panel's place included.
            RECT outer;
            GetWindowRect(handle_, &outer);
            const ScreenPoint position =
                CentredPosition({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                                {outer.right - outer.left, outer.bottom - outer.top});
            SetWindowPos(handle_, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // Shown at its own place first, then maximised: a window manager
        // keeps the place a window first shows at for its restore button.
        ShowWindow(handle_, SW_SHOWNORMAL);
        if (description_.maximised)
            ShowWindow(handle_, SW_MAXIMIZE);
    } else if (IsIconic(handle_)) {
        // Back to maximised where it was maximised when minimised.
        ShowWindow(handle_, SW_RESTORE);
    } else {
        ShowWindow(handle_, SW_SHOW);
    }
    SetForegroundWindow(handle_);
    SetActiveWindow(handle_);
}

void TForm::Close()
{
    // The handler may change the action through the reference. caNone keeps the form open; with
    // any other value the main form ends the program and another form is hidden, not destroyed.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        SetVisible(false);
}

bool TForm::Visible() const
{
    return IsWindowVisible(handle_) != 0;
}

void TForm::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        ShowWindow(handle_, SW_HIDE);
}

// Position and size are scaled apart, then added: at a scale of 1.25, left 8 and width 100 become
// 10 and 125, so right is 135.
RECT TForm::ScaledBounds(const ControlDescription& control) const
{
    const int left = scale_(control.left), top = scale_(control.top);
    return {left, top, left + scale_(control.width), top + scale_(control.height)};
}

HWND TForm::ParentOf(const ControlDescription& control) const
{
    // The lookup throws std::out_of_range if the parent has not been added yet.
    return control.parent ? windows_.at(control.parent) : handle_;
}

HFONT TForm::Font(const FontDescription& font)
{
    LOGFONTW chosen{};
    chosen.lfHeight = scale_(font.height);
    chosen.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    chosen.lfItalic = font.italic;
    // Every text of the program is Russian.
    chosen.lfCharSet = RUSSIAN_CHARSET;
    chosen.lfOutPrecision = OUT_DEFAULT_PRECIS;
    chosen.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    chosen.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynW(chosen.lfFaceName, font.family, LF_FACESIZE);
    chosen.lfQuality = FontQuality(chosen);
    HFONT created = CreateFontIndirectW(&chosen);
    if (!created)
        throw Exception("Cannot create font");
    fonts_.push_back(created);
    return created;
}

HWND TForm::AddControl(const ControlDescription& control, const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    const RECT bounds = ScaledBounds(control);
    HWND window = CreateWindowExW(exStyle,
                                  windowClass,
                                  control.text,
                                  WS_CHILD | WS_VISIBLE | style,
                                  bounds.left,
                                  bounds.top,
                                  bounds.right - bounds.left,
                                  bounds.bottom - bounds.top,
                                  ParentOf(control),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)),
                                  GetModuleHandleW(nullptr),
                                  this);
    if (!window)
        CannotCreate(control.name);
    if (control.font.family)
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font(control.font)), FALSE);
    // A control with no colour of its own takes its parent's: the window's,
    // or a panel's button face.
    const COLORREF background = control.colour != NoColour ? static_cast<COLORREF>(control.colour)
                                : control.parent           ? GetSysColor(COLOR_BTNFACE)
                                                           : static_cast<COLORREF>(description_.colour);
    HBRUSH brush = CreateSolidBrush(background);
    brushes_.push_back(brush);
    colours_[window] = {control.fontColour != NoColour ? static_cast<COLORREF>(control.fontColour)
                                                       : GetSysColor(COLOR_WINDOWTEXT),
                        brush};
    AddOwnControl(control, window);
    return window;
}

void TForm::AddOwnControl(const ControlDescription& control, HWND window)
{
    windows_[&control] = window;
    SetAccessibleTexts(window, control);
}

// The label takes the size of its text on one line in place of the described size. An empty text
// argument keeps the description's text.
HWND TForm::AddLabel(const ControlDescription& control, const std::wstring& text)
{
    HWND label = AddControl(control, L"Static", SS_LEFT | SS_NOPREFIX);
    if (!text.empty())
        SetWindowTextW(label, text.c_str());
    HDC dc = GetDC(label);
    // A new DC holds the system font, so the label's own is selected for measuring and the
    // previous one put back before the release.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT bounds{};
    const std::wstring shown = text.empty() ? std::wstring(control.text) : text;
    // DT_CALCRECT draws nothing and only sets the rectangle; as it starts from 0, 0, its right and
    // bottom are the width and height.
    DrawTextW(dc, shown.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, bounds.right, bounds.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return label;
}

LRESULT TForm::ControlColour(HDC dc, HWND control, int defaultMessage)
{
    const auto found = colours_.find(control);
    if (found == colours_.end())
        return DefWindowProcW(handle_, defaultMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    LOGBRUSH brush{};
    // The colour behind the text is read back from the brush, so it matches the fill around it.
    // The brush returned stays the form's.
    GetObjectW(found->second.background, sizeof brush, &brush);
    SetTextColor(dc, found->second.text);
    SetBkColor(dc, brush.lbColor);
    return reinterpret_cast<LRESULT>(found->second.background);
}

void TForm::NextControl(bool backwards)
{
    HWND next = GetNextDlgTabItem(handle_, GetFocus(), backwards);
    if (!next)
        return;
    // A one-line box reached from the keyboard selects its whole text.
    if (IsOneLineEdit(next))
        SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

void TForm::UpdateScrollBars()
{
    RECT client;
    GetClientRect(handle_, &client);
    const LONG sizes[2] = {client.right, client.bottom};
    const LONG extents[2] = {extent_.cx, extent_.cy};
    // SB_HORZ is 0 and SB_VERT is 1, so they index the arrays as well.
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The range includes nMax, hence the minus 1. With an extent of 600 and a client of 400,
        // nMax is 599, the page 400 and the last position 200; if the client grows to 500, the
        // limit becomes 100 and a form scrolled to 200 moves back to it.
        info.nMax = std::max<int>(0, extents[bar] - 1);
        info.nPage = static_cast<UINT>(std::max<LONG>(0, sizes[bar]));
        SetScrollInfo(handle_, bar, &info, TRUE);
        ScrollTo(bar, std::min<int>(scroll_[bar], std::max<int>(0, extents[bar] - sizes[bar])));
    }
}

void TForm::ScrollTo(int bar, int position)
{
    // Only the lower limit is kept here; callers apply the upper one.
    position = std::max(0, position);
    // Going from 0 to 50 gives -50: the contents move up or left, child windows with them.
    const int delta = scroll_[bar] - position;
    if (delta == 0)
        return;
    scroll_[bar] = position;
    ScrollWindowEx(handle_,
                   bar == SB_HORZ ? delta : 0,
                   bar == SB_VERT ? delta : 0,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    SetScrollPos(handle_, bar, position, TRUE);
}

void TForm::OnScroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    // The same limit as in UpdateScrollBars: 599 - 400 + 1 is 200.
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    int position = scroll_[bar];
    switch (request) {
    case SB_LINEUP:
        position -= scale_(ScrollLine);
        break;
    case SB_LINEDOWN:
        position += scale_(ScrollLine);
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Taken from GetScrollInfo in 32 bits; the message itself carries only 16.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = last;
        break;
    default:
        return;
    }
    ScrollTo(bar, std::min(position, last));
}

LRESULT TForm::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(handle_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message);
    case WM_COMMAND:
        // A nonzero lParam is the control that sent the notification. Otherwise the command comes
        // from the dialog keys: Enter is handled below and Escape, sent as IDCANCEL, does nothing.
        if (lParam) {
            Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        } else if (LOWORD(wParam) == IDOK) {
            // Enter: only a focused button takes it, as no button is the
            // default one.
            HWND focused = GetFocus();
            if (focused && IsChild(handle_, focused)
                && (SendMessageW(focused, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
                SendMessageW(focused, BM_CLICK, 0, 0);
        }
        return 0;
    case WM_NEXTDLGCTL:
        // A nonzero low word means wParam is the control to focus; otherwise wParam gives the
        // direction, nonzero for backwards.
        if (LOWORD(lParam))
            SetFocus(reinterpret_cast<HWND>(wParam));
        else
            NextControl(wParam != 0);
        return 0;
    case WM_ACTIVATE:
        // The focused control is remembered when the form is deactivated and focused again when it
        // returns, unless the form is minimised.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && IsChild(handle_, focused))
                lastFocused_ = focused;
        } else {
            Application->Activated(this);
            // On the first activation, or if that control is gone, the first tab stop takes its
            // place.
            if (!(lastFocused_ && IsWindow(lastFocused_) && IsChild(handle_, lastFocused_)))
                lastFocused_ = GetNextDlgTabItem(handle_, nullptr, FALSE);
            if (lastFocused_ && !HIWORD(wParam))
                SetFocus(lastFocused_);
        }
        // The default handling would put the focus on the form itself.
        return 0;
    case WM_CLOSE:
        Close();
        // Not passed on, as the default handling would destroy the window.
        return 0;
    case WM_SIZE:
        UpdateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Zero for the form's own scroll bars; a scroll bar control would give its handle.
        if (!lParam) {
            OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace lab5
