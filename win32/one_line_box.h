#pragma once
// An Edit control that holds one line: a paste loses its line breaks (as
// lab5::IsLineBreak tells them), as a browser's one-line box takes it, and
// the box keeps at most maxLength characters.
#include <windows.h>

namespace lab5 {

void KeepOneLine(HWND edit, int maxLength);

}  // namespace lab5
