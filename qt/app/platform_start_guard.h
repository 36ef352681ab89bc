#pragma once
// Starting without a display. Qt ends a program whose window system cannot be
// reached with an abort, a core dump and the advice to reinstall it.

// While it lives (around the construction of the application object), a
// window system that cannot start ends the program with one line on standard
// error, "lab5: no display to show the windows on" or the platform's own
// reason, and exit status 1. The platform's warnings on the way are held back
// until the start succeeds.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// Exit status of a program that could not start its windows.
inline constexpr int NoDisplayStatus = 1;
