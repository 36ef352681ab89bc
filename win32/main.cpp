// The Windows edition's entry point: the application object, the program's
// state, the two windows in their fixed order, then the message loop. Every
// path ends with exit code 0, also an error during start-up, which the error
// box shows.
#include "caught_exception.h"
#include "late_bound.h"
#include "out_of_memory.h"
#include "program_state.h"
#include "win32/TApplication.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"

#include <optional>

using namespace lab5;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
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
    EndCom();
    return 0;
}
