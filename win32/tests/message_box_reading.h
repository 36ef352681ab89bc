#pragma once
// A message box as the student sees it: caption, text, buttons and whether
// it shows the system's stop icon.
#include <string>
#include <vector>
#include <windows.h>

namespace lab5::driver {

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool stopIcon = false;
};

MessageBoxSeen ReadMessageBox(HWND box);

}  // namespace lab5::driver
