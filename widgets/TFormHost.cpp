#include "TFormHost.h"

namespace {
TFormHost* currentHost = nullptr;
}

void SetFormHost(TFormHost* host)
{
    currentHost = host;
}

TFormHost* FormHost()
{
    return currentHost;
}

void CallHandler(const std::function<void()>& handler)
{
    TFormHost* host = FormHost();
    if (!host) {
        handler();
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        host->HandleException(error);
    } catch (...) {
        host->HandleException(std::exception());
    }
}
