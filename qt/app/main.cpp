/*
 * Prepares the process, builds the application object under a start guard, then lets RunGuarded
 * run start-up and the event loop and give the exit status.
 */
#include "entry_guard.h"
#include "lost_display_connection.h"
#include "platform_start_guard.h"
#include "qt/app/TApplication.h"
#include "screen_layout_scale.h"
#include "standard_descriptors.h"
#include "start_up.h"
#include "toolkit_threads.h"

#include <optional>

int main(int argc, char* argv[])
{
    OpenClosedStandardDescriptors();
    ShareOneAllocationArena();
    EndAtFailedThreadStart();
    EndOutOfMemoryAtLostConnection();
    LimitToolkitThreadPool();
    TakeOverDensityScaling();
    // Optional, so that it can be built inside the guard's block yet outlive it.
    std::optional<TApplication> application;
    {
        const PlatformStartGuard guard;
        application.emplace(argc, argv);
    }
    return RunGuarded([] {
        StartUp();
        Application->Run();
    });
}
