#pragma once
// One run of a Windows program, started as Explorer starts it: no arguments,
// no console, its own folder as the current one. The run ends the program
// if a test leaves it running.
#include <chrono>
#include <string>
#include <vector>
#include <windows.h>

namespace lab5::driver {

class ProgramRun {
public:
    explicit ProgramRun(const std::wstring& executable);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    HANDLE Process() const { return process_.hProcess; }
    DWORD ThreadId() const { return process_.dwThreadId; }
    bool HasEnded() const;
    // The exit code once the program has ended; fails the step if it runs on.
    DWORD ExitCode(std::chrono::milliseconds timeout);

    // The program's top-level windows of the class, shown or hidden, in
    // the system's z-order.
    std::vector<HWND> Windows(const wchar_t* className) const;
    // Its one top-level window of the class, waited for; fails if there is
    // none in time or more than one.
    HWND Window(const wchar_t* className) const;
    // Its shown top-level windows of any class: visible and of some size
    // (a window of no size, such as one that stands only for the taskbar
    // entry, shows nothing).
    std::vector<HWND> ShownWindows() const;
    // The DLLs mapped into the program now, by their file names in lower
    // case ("oleacc.dll").
    std::vector<std::wstring> LoadedDlls() const;

private:
    PROCESS_INFORMATION process_{};
};

}  // namespace lab5::driver
