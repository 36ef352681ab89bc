/*
 * Stands between Qt's log and the handler installed earlier while the application object is built.
 * Messages of the platform's category are queued, others pass on at once, and a fatal one ends the
 * process with a single line taken from the queue or from itself. The destructor puts the earlier
 * handler back and replays the queue in order. Queue and earlier handler are shared by the whole
 * file, so two guards must not overlap.
 */
#include "platform_start_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

bool FromThePlatform(const char* category)
{
    return category && QByteArrayView(category).startsWith("qt.qpa");
}

// The first thing the platform said, or else the first line of the message
// it ended with; an unreachable display in the words of the program.
QString Reason(const QString& fatal)
{
    const QString reason = heldMessages.empty() ? fatal.section(u'\n', 0, 0) : heldMessages.front().text;
    if (reason.contains(QLatin1String("could not connect to display"))
        || reason.contains(QLatin1String("Failed to create wl_display")))
        return QStringLiteral("no display to show the windows on");
    return reason.trimmed();
}

void HandleStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lab5: %s\n", Reason(message).toLocal8Bit().constData());
        // Ends without running destructors, so the held messages are never replayed.
        _exit(NoDisplayStatus);
    }
    if (FromThePlatform(context.category)) {
        heldMessages.push_back({type, context.category, message});
        return;
    }
    previousHandler(type, context, message);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard()
{
    previousHandler = qInstallMessageHandler(HandleStartMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}
