#pragma once
// Windows only: the system broadcasts WM_SETTINGCHANGE when the user changes
// the regional settings, and the shell sends "TaskbarCreated" when it
// restarts. On either the decimal separator is read again, the thread's
// locale first set back to the user's so that the new settings are seen.
#include <QAbstractNativeEventFilter>

class SettingsChangeFilter : public QAbstractNativeEventFilter {
public:
    SettingsChangeFilter();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    unsigned taskbarCreated_;
};
