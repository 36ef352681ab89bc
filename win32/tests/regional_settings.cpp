/*
 * Changes the user's decimal separator and sends the broadcasts that running programs listen for.
 * WriteDecimalSeparator touches the registry value alone and tells no window, so
 * BroadcastSettingsChange has to follow it where programs should notice; ChangeDecimalSeparator
 * includes that broadcast. Failures go to Fail with the system's error code.
 */
#include "regional_settings.h"

#include "utf8.h"
#include "waiting.h"

#include <windows.h>

namespace lab5::driver {

void WriteDecimalSeparator(const std::wstring& separator)
{
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(
        HKEY_CURRENT_USER, L"Control Panel\\International", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // The size is in bytes and counts the terminating null, as REG_SZ requires: a
        // one-character separator takes (1 + 1) * 2 = 4.
        status = RegSetValueExW(key,
                                L"sDecimal",
                                0,
                                REG_SZ,
                                reinterpret_cast<const BYTE*>(separator.c_str()),
                                static_cast<DWORD>((separator.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS)
        Fail("writing sDecimal \"" + Narrow(separator) + "\": error " + std::to_string(status));
}

void ChangeDecimalSeparator(const std::wstring& separator)
{
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()))
        Fail("SetLocaleInfoW of the separator \"" + Narrow(separator) + "\": error " + std::to_string(GetLastError()));
    BroadcastSettingsChange();
}

namespace {

void Broadcast(UINT message, LPARAM lParam, const std::string& what)
{
    DWORD_PTR result = 0;
    // The 10 s limit applies to each window, so several slow ones can add up to more; hung windows
    // are passed over.
    if (!SendMessageTimeoutW(HWND_BROADCAST, message, 0, lParam, SMTO_ABORTIFHUNG, 10000, &result))
        Fail("broadcasting " + what + ": error " + std::to_string(GetLastError()));
}

}  // namespace

void BroadcastSettingsChange()
{
    Broadcast(WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(L"intl"), "WM_SETTINGCHANGE");
}

void BroadcastTaskbarCreated()
{
    Broadcast(RegisterWindowMessageW(L"TaskbarCreated"), 0, "TaskbarCreated");
}

}  // namespace lab5::driver
