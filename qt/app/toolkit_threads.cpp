/*
 * Sets process-wide limits on arenas and pooled threads, and puts a filter before Qt's message
 * handler that ends the program at a thread creation error.
 */
#include "toolkit_threads.h"

#include "out_of_memory.h"

#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QtMessageHandler previousHandler = nullptr;

void HandleToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's words when the system refuses a thread (qthread_unix.cpp).
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        EndOutOfMemory();
    previousHandler(type, context, message);
}

}  // namespace

void ShareOneAllocationArena()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void EndAtFailedThreadStart()
{
    // Call this once: a second call would get HandleToolkitMessage back as the previous handler,
    // and it would then call itself.
    previousHandler = qInstallMessageHandler(HandleToolkitMessage);
}

void LimitToolkitThreadPool()
{
    constexpr int PooledThreads = 2;
    QThreadPool::globalInstance()->setMaxThreadCount(PooledThreads);
}
