#pragma once
// Another program's window as a screen reader reads it, through Microsoft
// Active Accessibility: its object's name, and its children's names.
#include <string>
#include <vector>
#include <windows.h>

namespace lab5::driver {

struct AccessibleSeen {
    std::wstring name;
    std::vector<std::wstring> childNames;
};

// Fails, naming the step, if the window answers no accessible object.
AccessibleSeen ReadAccessible(HWND window);

}  // namespace lab5::driver
