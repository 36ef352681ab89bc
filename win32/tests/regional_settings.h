#pragma once
// The user's decimal separator as the regional settings hold it
// (HKEY_CURRENT_USER\Control Panel\International, sDecimal), changed as the
// control panel changes it: the value written, then WM_SETTINGCHANGE
// broadcast to every top-level window with "intl".
#include <string>

namespace lab5::driver {

// Writes sDecimal, also a value the control panel would refuse (a digit, a
// space), as an administrator's registry edit does.
void WriteDecimalSeparator(const std::wstring& separator);
// Sets the user's separator through SetLocaleInfoW, which also renews the
// locale data that running programs read, and tells them of the change.
void ChangeDecimalSeparator(const std::wstring& separator);
// What every top-level window hears when the settings change, and when the
// shell's taskbar starts again ("TaskbarCreated").
void BroadcastSettingsChange();
void BroadcastTaskbarCreated();

}  // namespace lab5::driver
