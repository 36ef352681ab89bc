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

}

void StandaloneFormHost::ReleaseForm(TForm* form)
{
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
