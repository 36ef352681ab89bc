#include "offscreen_application.h"

#include <QByteArray>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The private runtime folder while Qt starts, empty when none is needed.
std::string startupRuntimeFolder;
// The line that ends the program where the platform does not start.
const char* startupFailure = nullptr;

void RemoveStartupRuntimeFolder()
{
    if (startupRuntimeFolder.empty())
        return;
    rmdir(startupRuntimeFolder.c_str());
    unsetenv("XDG_RUNTIME_DIR");
    startupRuntimeFolder.clear();
}

// Qt's messages while the platform starts explain its plugins, not the
// program; a fatal one ends the program here, as Qt would abort after it.
void StartupMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    RemoveStartupRuntimeFolder();
    std::fprintf(stderr, "%s\n", startupFailure);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QGuiApplication> StartOffscreenApplication(char* program, const char* failure)
{
    startupFailure = failure;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::string folder = QDir::tempPath().toStdString() + "/lab5-offscreen.XXXXXX";
        if (mkdtemp(folder.data())) {
            startupRuntimeFolder = folder;
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        }
    }
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessage);
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    RemoveStartupRuntimeFolder();
    return application;
}
