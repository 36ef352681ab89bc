// The start-up baseline on Windows: lab5's entry window written directly
// against the Win32 API, with no layout read from a description and no code
// of lab5's. One window with the same two labels, edit box and button at the
// same places, texts, fonts and colours, centred and on top, so that
// lab5.exe is measured against what showing that window costs anyway.
#include <windows.h>

namespace {

// Each colour is used twice, for a brush that fills the surface and for the text background set in
// WindowProcedure. The two must match, or the text would stand in boxes of another colour.
const COLORREF SkyBlue = RGB(166, 202, 240);
const COLORREF EditYellow = RGB(255, 255, 128);
// WindowProcedure returns these to the system, which does not take them over, so they must exist
// before the first control is painted and outlive the last one.
HBRUSH windowBrush;
HBRUSH editBrush;
// Null until the edit box has been created. WindowProcedure compares against it to pick out this
// one box.
HWND edit;

// A negative height asks for a character height in pixels, without the internal leading: -16 gives
// 16-pixel characters. The zero width lets the system choose one that suits the height.
HFONT Font(const wchar_t* family, int height, BYTE charset)
{
    return CreateFontW(height,
                       0,
                       0,
                       0,
                       FW_BOLD,
                       FALSE,
                       FALSE,
                       FALSE,
                       charset,
                       OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY,
                       DEFAULT_PITCH,
                       family);
}

// Creates a visible child of the window and gives it its font. The control only borrows the font,
// so the handle must stay valid as long as the control does.
HWND Control(HWND window, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y, int width, int height,
             HFONT font, DWORD extendedStyle = 0)
{
    HWND control = CreateWindowExW(extendedStyle,
                                   kind,
                                   text,
                                   WS_CHILD | WS_VISIBLE | style,
                                   x,
                                   y,
                                   width,
                                   height,
                                   window,
                                   nullptr,
                                   GetModuleHandleW(nullptr),
                                   nullptr);
    // A new control draws in the system font until it gets this message. FALSE asks for no
    // immediate redraw, as the parent is still hidden here.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// A label as wide as its text, as lab5's labels size themselves.
void Label(HWND window, const wchar_t* text, int x, int y, HFONT font)
{
    // The extent is measured with whatever font the device context holds, so the label's font goes
    // in first, and the old one is put back before the context is released.
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    // SS_NOPREFIX draws an ampersand as itself, which agrees with the measurement above, where it
    // counts as an ordinary character.
    Control(window, L"Static", text, SS_LEFT | SS_NOPREFIX, x, y, size.cx, size.cy, font);
}

// Static and edit controls ask their parent for colours before they draw. wParam carries the
// device context to set up, lParam the control, and the returned brush fills the background.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), SkyBlue);
        return reinterpret_cast<LRESULT>(windowBrush);
    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lParam) != edit)
            break;
        SetBkColor(reinterpret_cast<HDC>(wParam), EditYellow);
        return reinterpret_cast<LRESULT>(editBrush);
    case WM_DESTROY:
        // Puts WM_QUIT in the queue, on which GetMessageW returns 0 and the loop in wWinMain ends.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    windowBrush = CreateSolidBrush(SkyBlue);
    editBrush = CreateSolidBrush(EditYellow);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = windowBrush;
    windowClass.lpszClassName = L"EntryWindowBaseline";
    RegisterClassW(&windowClass);

    const int width = 534, height = 277;
    // The size includes the frame and title bar. On a 1920 by 1080 screen the corner lands at x =
    // (1920 - 534) / 2 = 693 and y = (1080 - 277) / 2 = 401. Without WS_VISIBLE the window stays
    // hidden until its controls are in place.
    HWND window = CreateWindowExW(WS_EX_TOPMOST,
                                  windowClass.lpszClassName,
                                  L"Лабораторная работа № 5. Ввод номера",
                                  WS_OVERLAPPEDWINDOW,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                                  width,
                                  height,
                                  nullptr,
                                  nullptr,
                                  instance,
                                  nullptr);

    HFONT labelFont = Font(L"Arial Black", -16, RUSSIAN_CHARSET);
    Label(window, L"ВВЕДИТЕ ДВЕ ПОСЛЕДНИЕ ЦИФРЫ  НОМЕРА ВАШЕЙ", 16, 32, labelFont);
    Label(window, L"ЗАЧЕТНОЙ КНИЖКИ", 162, 58, labelFont);
    HWND button = Control(window,
                          L"Button",
                          L"ВВОД",
                          WS_TABSTOP | BS_PUSHBUTTON,
                          208,
                          168,
                          105,
                          33,
                          Font(L"MS Sans Serif", -11, DEFAULT_CHARSET));
    edit = Control(window,
                   L"Edit",
                   L"1",
                   WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                   208,
                   104,
                   105,
                   47,
                   Font(L"Arial", -35, RUSSIAN_CHARSET),
                   WS_EX_CLIENTEDGE);

    ShowWindow(window, SW_SHOW);
    // This follows ShowWindow because activation gives the focus to the top-level window itself by
    // default.
    SetFocus(button);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, and the comparison ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives a plain window the keyboard handling of a dialog, such as Tab between the
        // WS_TABSTOP controls. A message it has processed must not be dispatched again.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
