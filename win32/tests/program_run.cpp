/*
 * Starts a program as a child process and inspects it from outside through its process handle and
 * id. The window queries build on one another: Windows enumerates and filters, Window polls it
 * until a match turns up, and ShownWindows narrows its result by visibility and size. Both handles
 * from CreateProcessW stay open until the destructor, so the exit state can still be read after
 * the program has ended.
 */
#include "program_run.h"

#include "utf8.h"
#include "waiting.h"

// psapi.h takes its types from windows.h.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

namespace lab5::driver {

namespace {

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId)
        search->found.push_back(window);
    // FALSE would stop EnumWindows, and windows further down the z-order would be missed.
    return TRUE;
}

}  // namespace

ProgramRun::ProgramRun(const std::wstring& executable)
{
    std::wstring folder = executable.substr(0, executable.find_last_of(L"\\/") + 1);
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into this
    // buffer, so it has to be a modifiable string.
    std::wstring commandLine = L"\"" + executable + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(executable.c_str(),
                        commandLine.data(),
                        nullptr,
                        nullptr,
                        FALSE,
                        0,
                        nullptr,
                        folder.empty() ? nullptr : folder.c_str(),
                        &startup,
                        &process_))
        Fail("starting " + Narrow(executable) + ": error " + std::to_string(GetLastError()));
}

ProgramRun::~ProgramRun()
{
    if (!HasEnded()) {
        TerminateProcess(process_.hProcess, 1);
        // TerminateProcess returns before the process is gone; the wait, of at most 10 s, lets it
        // finish.
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool ProgramRun::HasEnded() const
{
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

DWORD ProgramRun::ExitCode(std::chrono::milliseconds timeout)
{
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        Fail("the program did not end within " + std::to_string(timeout.count() / 1000) + " s");
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

std::vector<HWND> ProgramRun::Windows(const wchar_t* className) const
{
    Search search{process_.dwProcessId, {}};
    EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    std::vector<HWND> ofClass;
    for (HWND window : search.found) {
        wchar_t name[64]{};
        GetClassNameW(window, name, 64);
        if (className == nullptr || lstrcmpW(name, className) == 0)
            ofClass.push_back(window);
    }
    return ofClass;
}

HWND ProgramRun::Window(const wchar_t* className) const
{
    const std::string what = "a window of class " + Narrow(className);
    // The program's end also satisfies the condition, so an early exit is reported as such and not
    // as a missing window.
    WaitFor(what, [&] { return !Windows(className).empty() || HasEnded(); });
    if (HasEnded())
        Fail("the program ended while waiting for " + what);
    // Asked afresh, since windows may have come or gone after the wait.
    const std::vector<HWND> windows = Windows(className);
    if (windows.size() != 1)
        Fail(std::to_string(windows.size()) + " windows of class " + Narrow(className) + ", expected one");
    return windows.front();
}

std::vector<HWND> ProgramRun::ShownWindows() const
{
    std::vector<HWND> shown;
    for (HWND window : Windows(nullptr)) {
        RECT rect{};
        GetWindowRect(window, &rect);
        if (IsWindowVisible(window) && !IsRectEmpty(&rect))
            shown.push_back(window);
    }
    return shown;
}

std::vector<std::wstring> ProgramRun::LoadedDlls() const
{
    std::vector<HMODULE> modules(256);
    DWORD needed = 0;
    for (;;) {
        if (!EnumProcessModules(
                process_.hProcess, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
            Fail("reading the program's DLLs: error " + std::to_string(GetLastError()));
        // needed is in bytes. With 8-byte handles the first array holds 2048; if 2400 are needed,
        // it grows to 300 entries and the list is read again, as the first read was cut short.
        if (needed <= modules.size() * sizeof(HMODULE))
            break;
        modules.resize(needed / sizeof(HMODULE));
    }
    modules.resize(needed / sizeof(HMODULE));
    std::vector<std::wstring> names;
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH]{};
        // A module unloaded since the listing has no name to read and is left out.
        if (GetModuleBaseNameW(process_.hProcess, module, name, MAX_PATH) == 0)
            continue;
        CharLowerW(name);
        names.emplace_back(name);
    }
    return names;
}

}  // namespace lab5::driver
