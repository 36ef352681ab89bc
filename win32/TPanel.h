#pragma once
// A bevelled frame around other controls: the system's sunken edge, then
// inside the client area the outer bevel (raised: highlight at the top and
// left, shadow at the bottom and right), a band in the button face, and the
// inner bevel (lowered), each as wide as the description says. It never takes
// the focus; the messages its controls send their parent go on to the form.
#include "control_description.h"
#include "layout_scale.h"

#include <windows.h>

namespace lab5 {

class TPanel {
public:
    static constexpr wchar_t ClassName[] = L"TPanel";

    void Create(const ControlDescription& control, HWND parent, RECT bounds, const LayoutScale& scale);
    HWND Handle() const { return handle_; }

private:
    template<class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HWND handle_ = nullptr;
    int bevelWidth_ = 0;
    int borderWidth_ = 0;
};

}  // namespace lab5
