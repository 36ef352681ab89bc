/*
 * Routes form activation and handler errors to one process-wide host, falling back to a built-in
 * one while none is installed.
 */
#include "TFormHost.h"

#include "caught_exception.h"
#include "qt/widgets/TForm.h"

#include <exception>

namespace {

TFormHost& Standalone()
{
    static StandaloneFormHost host;
    return host;
}

TFormHost* currentHost = nullptr;

}  // namespace

TForm* TFormHost::LastActivated() const
{
    return lastActivated_;
}

void TFormHost::FormActivated(TForm* form)
{
    lastActivated_ = form;
}

void StandaloneFormHost::HandleException(const Exception& error)
{
    // `throw error` would copy only the Exception part, so an error in flight is rethrown through
    // its pointer to keep its derived class.
    if (const std::exception_ptr handled = std::current_exception())
        std::rethrow_exception(handled);
    throw error;
}

void SetFormHost(TFormHost* host)
{
    currentHost = host;
}

TFormHost& FormHost()
{
    return currentHost ? *currentHost : Standalone();
}

void CallHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        FormHost().HandleException(CaughtException());
    }
}
