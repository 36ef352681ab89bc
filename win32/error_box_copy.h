#pragma once
// Ctrl+C (or Ctrl+Insert) on the error box puts its caption, text and button
// on the clipboard as Windows' own boxes do; wine's boxes do not, so while it
// lives, an ErrorBoxCopy does it for the box of the thread, the same way on
// both.
#include <string>
#include <windows.h>

namespace lab5 {

class ErrorBoxCopy {
public:
    ErrorBoxCopy(std::wstring caption, std::wstring text);
    ~ErrorBoxCopy();
    ErrorBoxCopy(const ErrorBoxCopy&) = delete;
    ErrorBoxCopy& operator=(const ErrorBoxCopy&) = delete;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_ = nullptr;
};

}  // namespace lab5
