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
