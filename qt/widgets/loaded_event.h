#pragma once
// The event a form sends to each of its controls once its window description
// has been read and before its creation handler runs: a control finishes
// there what depends on the whole description (its size from its text, the
// place of its children inside its edge).
#include <QEvent>

QEvent::Type LoadedEvent();
