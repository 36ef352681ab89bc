/*
 * Converts between UTF-16 and UTF-8 with two calls each way, one to measure and one to fill.
 */
#include "utf8.h"

#include <windows.h>

namespace lab5::driver {

std::string Narrow(const std::wstring& text)
{
    // The length is passed explicitly, so no terminating null is counted; empty text measures 0
    // and comes back empty.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring Wide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

}  // namespace lab5::driver
