/*
 * Watches native Windows messages to refresh the decimal separator, and passes each one on by
 * returning false.
 */
#include "settings_change_filter.h"

#include "program_state.h"

#include <windows.h>

SettingsChangeFilter::SettingsChangeFilter()
    : taskbarCreated_(RegisterWindowMessageA("TaskbarCreated"))
{
}

bool SettingsChangeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    // Registration returns 0 on failure, which is also the value of WM_NULL; the zero check keeps
    // such messages from matching.
    if (msg->message == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && msg->message == taskbarCreated_)) {
        SetThreadLocale(LOCALE_USER_DEFAULT);
        RefreshDecimalSeparator();
    }
    return false;
}
