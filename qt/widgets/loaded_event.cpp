/*
 * Registers the event type at the first call and returns that same one afterwards.
 */
#include "loaded_event.h"

QEvent::Type LoadedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
