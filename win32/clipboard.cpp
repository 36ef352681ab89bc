/*
 * Reads text from the clipboard by opening and closing it itself, while writing relies on the
 * caller to hold it open.
 */
#include "clipboard.h"

#include <cstring>

namespace lab5 {

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

bool PutOnClipboard(UINT format, const void* data, std::size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    // On success the system owns the memory, so it is freed here only when SetClipboardData
    // refuses it.
    if (SetClipboardData(format, memory))
        return true;
    GlobalFree(memory);
    return false;
}

}  // namespace lab5
