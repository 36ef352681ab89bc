// Start-up of lab5.exe against the baseline, the same entry window written
// directly against the Win32 API: the time from the start of the process to
// its first window of some size being shown, and the process's peak working
// set by then and the first paint, over alternated runs. Prints the medians
// and their ratios.
// Usage: lab5_startup_bench RUNS BASELINE_EXE LAB5_EXE
// psapi.h takes its types from windows.h.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Measured {
    double milliseconds;
    double megabytes;
};

struct Search {
    DWORD processId;
    HWND shown;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    RECT rect{};
    GetWindowRect(window, &rect);
    if (owner != search->processId || !IsWindowVisible(window) || IsRectEmpty(&rect))
        return TRUE;
    search->shown = window;
    return FALSE;
}

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

// One run of the program; a program that shows nothing within 60 s ends
// the benchmark.
Measured Run(const std::wstring& executable)
{
    std::wstring commandLine = L"\"" + executable + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!CreateProcessW(
            executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fwprintf(stderr, L"cannot start %ls: error %lu\n", executable.c_str(), GetLastError());
        ExitProcess(1);
    }
    Search search{process.dwProcessId, nullptr};
    while (search.shown == nullptr) {
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.shown == nullptr && (Now() - start > 60000 || WaitForSingleObject(process.hProcess, 1) == 0)) {
            std::fwprintf(stderr, L"%ls showed no window\n", executable.c_str());
            TerminateProcess(process.hProcess, 1);
            ExitProcess(1);
        }
    }
    const double shown = Now() - start;
    // The peak is read once the first paint has had time to happen.
    Sleep(300);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    PostMessageW(search.shown, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {shown, memory.PeakWorkingSetSize / 1048576.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lab5_startup_bench RUNS BASELINE_EXE LAB5_EXE\n");
        return 2;
    }
    const int runs = _wtoi(argv[1]);
    const std::wstring programs[] = {argv[2], argv[3]};
    // One unmeasured run of each warms the file cache for both.
    for (const std::wstring& program : programs)
        Run(program);
    std::vector<double> times[2], memory[2];
    for (int i = 0; i < runs; ++i) {
        // Each in turn first, so that neither gains from the order.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            Sleep(200);
            const Measured measured = Run(programs[which]);
            times[which].push_back(measured.milliseconds);
            memory[which].push_back(measured.megabytes);
        }
    }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const double peak[2] = {Median(memory[0]), Median(memory[1])};
    std::printf("%-30s%16s%24s\n",
                ("start-up, median of " + std::to_string(runs)).c_str(),
                "to shown, ms",
                "peak working set, MB");
    std::printf("%-30s%16.1f%24.1f\n", "entry window in plain Win32", time[0], peak[0]);
    std::printf("%-30s%16.1f%24.1f\n", "lab5.exe", time[1], peak[1]);
    const double ratios[2] = {time[1] / time[0], peak[1] / peak[0]};
    std::printf("%-30s%15.2fx%23.2fx\n", "lab5.exe / plain Win32", ratios[0], ratios[1]);
    if (ratios[0] > 1.1)
        std::printf("time above the 1.1x goal\n");
    if (ratios[1] > 1.1)
        std::printf("memory above the 1.1x goal\n");
    return 0;
}
