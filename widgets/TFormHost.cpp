/*
 * Picks the form host in use, the one set last or a shared stand-alone one, and hands it what
 * CallHandler catches.
 */
#include "TFormHost.h"

#include "TForm.h"
#include "caught_exception.h"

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

void StandaloneFormHost::ReleaseForm(TForm* form)
{
    // Deleted later, from the event loop, so a form can be released inside its own handler.
    form->deleteLater();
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
