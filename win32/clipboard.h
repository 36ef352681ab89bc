#pragma once
// Windows' clipboard, as the edit box reads it and the grid and the error
// box write it.
#include <cstddef>
#include <string>
#include <windows.h>

namespace lab5 {

// The clipboard's Unicode text, or an empty text where it has none.
std::wstring ClipboardText(HWND owner);

// Puts data of one format on the clipboard, which the caller has opened and
// emptied; false where the system has no memory for it.
bool PutOnClipboard(UINT format, const void* data, std::size_t size);

}  // namespace lab5
