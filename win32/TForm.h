#pragma once
// A window of the program: a top-level window of its own class, owned by the
// application's window, laid out from its description at the screen's scale.
// Its controls are Windows' standard ones where Windows has the kind (Static,
// Edit, Button) and this program's own classes elsewhere. Every message it
// and its controls' parents get is handled inside a guard that passes an
// error to the application's error box.
#include "control_description.h"
#include "layout_scale.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

namespace lab5 {

enum TCloseAction { caNone, caHide };

class TForm {
public:
    TForm(const FormDescription& description, const wchar_t* className);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return handle_; }
    // Destroys the window and its controls while the form's members, which
    // the controls' classes point to, are still there: the owner calls it
    // before deleting the form.
    void DestroyHandle();
    // Makes the window visible in its designed state (maximised where the
    // description says so), brings it to the front and activates it. A
    // minimised window comes back in the state it had.
    void Show();
    // Runs OnClose; closing the main window ends the program, any other is
    // hidden as the action says.
    void Close();
    bool Visible() const;
    void SetVisible(bool visible);
    bool StaysOnTop() const { return description_.stayOnTop; }

    std::function<void(TForm* sender)> OnCreate;
    std::function<void(TForm* sender, TCloseAction& action)> OnClose;

protected:
    // Ends the construction: runs OnCreate, then shows the window if its
    // description makes it visible.
    void AfterConstruction();

    // A control of a standard window class at its scaled place, with its
    // text, font and colours.
    HWND AddControl(const ControlDescription& control, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    // A label: a Static control that sizes itself to its one line of text,
    // the description's or the one given.
    HWND AddLabel(const ControlDescription& control, const std::wstring& text = {});
    // The window a control of the description lies in: this window or one
    // of its panels.
    HWND ParentOf(const ControlDescription& control) const;
    // A control of the program's own window classes, made by its class.
    void AddOwnControl(const ControlDescription& control, HWND window);
    // The control's font at the layout's scale, kept as long as the window.
    HFONT Font(const FontDescription& font);
    const LayoutScale& Scale() const { return scale_; }
    RECT ScaledBounds(const ControlDescription& control) const;

    // A control's notification (WM_COMMAND), also those its panel passes on.
    virtual void Command(HWND, int) {}
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    template<class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    struct Colours {
        COLORREF text;
        HBRUSH background;
    };

    LRESULT ControlColour(HDC dc, HWND control, int defaultBackground);
    void NextControl(bool backwards);
    void UpdateScrollBars();
    void ScrollTo(int bar, int position);
    void OnScroll(int bar, WORD request);

    const FormDescription& description_;
    LayoutScale scale_;
    HWND handle_ = nullptr;
    HWND lastFocused_ = nullptr;
    HBRUSH background_ = nullptr;
    std::map<const ControlDescription*, HWND> windows_;
    std::map<HWND, Colours> colours_;
    std::vector<HFONT> fonts_;
    std::vector<HBRUSH> brushes_;
    bool shown_ = false;
    int scroll_[2] = {0, 0};
    SIZE extent_ = {0, 0};
};

}  // namespace lab5
