#pragma once
// A picture from the executable's resources (the description's file in
// resources/, stored as RCDATA), decoded with Windows Imaging Component and
// drawn stretched to the control, not kept in proportion.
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
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HWND handle_ = nullptr;
    UINT width_ = 0;
    UINT height_ = 0;
    // Top-down rows of blue, green, red and an unused byte.
    std::vector<std::uint8_t> pixels_;
};

}  // namespace lab5
