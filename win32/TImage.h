#pragma once
// A picture from the executable's resources (the description's file in
// resources/, stored as RCDATA), decoded with Windows Imaging Component and
// drawn stretched to the control, not kept in proportion. It is decoded
// when it is first painted: the lab-work window is made hidden at start-up,
// and the entry window comes first.
#include "control_description.h"

#include <cstdint>
#include <vector>
#include <windows.h>

namespace lab5 {

class TImage {
public:
    static constexpr wchar_t ClassName[] = L"TImage";

    void Create(const ControlDescription& control, HWND parent, RECT bounds);
    HWND Handle() const { return handle_; }

private:
    template<class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    // Once: a picture that cannot be decoded raises its error the first
    // time, and then paints as nothing.
    void Decode();
    void Paint(HDC dc) const;

    HWND handle_ = nullptr;
    const wchar_t* picture_ = nullptr;
    bool decodeTried_ = false;
    UINT width_ = 0;
    UINT height_ = 0;
    // Top-down rows of blue, green, red and an unused byte.
    std::vector<std::uint8_t> pixels_;
};

}  // namespace lab5
