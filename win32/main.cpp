// The Windows edition's entry point: the application object, the program's
// state, the two windows in their fixed order, then the message loop. Every
// path ends with exit code 0, also an error during start-up, which the error
// box shows.
#include "caught_exception.h"
#include "out_of_memory.h"
#include "program_state.h"
#include "win32/TApplication.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"

#include <commctrl.h>
#include <objbase.h>
#include <optional>

using namespace lab5;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The picture's decoder is a COM object; the standard controls are
    // common controls 6, as the manifest asks.
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    std::optional<TApplication> application;
    try {
        application.emplace();
        StartProgramState();
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const std::bad_alloc&) {
        EndOutOfMemory();
    } catch (...) {
        if (Application)
            Application->ShowException(CaughtException());
    }
    application.reset();
    CoUninitialize();
    return 0;
}
