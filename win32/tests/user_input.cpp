/*
 * Turns key presses, text and clicks into INPUT records and hands them to SendInput through Send,
 * which pauses after each batch. Since the input goes to the focused window or the one under the
 * pointer, BringToFront has to come before keys meant for a certain window.
 */
#include "user_input.h"

#include "utf8.h"
#include "waiting.h"
#include "window_reading.h"

#include <vector>

namespace lab5::driver {

namespace {

void Send(std::vector<INPUT> inputs)
{
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        Fail("SendInput took not all of the input: error " + std::to_string(GetLastError()));
    // Lets the program take each event before the next comes, as a person's
    // keys come tens of milliseconds apart.
    Sleep(50);
}

INPUT Key(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
}

INPUT Mouse(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

}  // namespace

void BringToFront(HWND window)
{
    SetForegroundWindow(window);
    WaitFor("the window \"" + Narrow(WindowText(window)) + "\" to be in front",
            [&] { return GetForegroundWindow() == window; });
}

void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        inputs.push_back(Key(key, 0));
    // Reverse order keeps a modifier held around its key: for {VK_CONTROL, 'A'} the events are
    // Ctrl down, A down, A up, Ctrl up.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        inputs.push_back(Key(*key, KEYEVENTF_KEYUP));
    Send(inputs);
}

void Type(const std::wstring& text)
{
    for (wchar_t character : text) {
        // With KEYEVENTF_UNICODE the virtual key must be 0 and the scan code field carries the
        // UTF-16 unit.
        INPUT down = Key(0, KEYEVENTF_UNICODE);
        down.ki.wScan = character;
        INPUT up = down;
        up.ki.dwFlags |= KEYEVENTF_KEYUP;
        Send({down, up});
    }
}

void Click(HWND window)
{
    const RECT rect = WindowRect(window);
    const LONG x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    // Absolute positions run from 0 to 65535 across the primary screen.
    const LONG width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Adding half the divisor rounds to nearest: x = 960 on a 1920 wide screen gives 32768.
    const LONG absoluteX = (x * 65536 + width / 2) / width, absoluteY = (y * 65536 + height / 2) / height;
    // The button events carry no position, so the move goes first, in its own batch.
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, absoluteX, absoluteY)});
    Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
}

}  // namespace lab5::driver
