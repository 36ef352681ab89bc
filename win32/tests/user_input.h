#pragma once
// Keys and clicks as the system's input queue takes them from a keyboard and
// a mouse (SendInput): they reach whichever window has the focus or lies
// under the pointer, as a student's do, not a window the driver picks.
#include <initializer_list>
#include <string>
#include <windows.h>

namespace lab5::driver {

// Makes the window the foreground window and waits until it is.
void BringToFront(HWND window);
// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'A'}.
void PressKeys(std::initializer_list<WORD> keys);
// Types the text character by character, as a keyboard layout would.
void Type(const std::wstring& text);
// Moves the pointer to the centre of the window and clicks the left button.
void Click(HWND window);

}  // namespace lab5::driver
