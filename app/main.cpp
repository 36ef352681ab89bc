/*
 * Builds the application object first, because the guarded code uses Application.
 */
#include "TApplication.h"
#include "entry_guard.h"
#include "start_up.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    return RunGuarded([] {
        StartUp();
        Application->Run();
    });
}
