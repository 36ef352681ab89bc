#pragma once
// The application title: the caption of error boxes and of the taskbar entry.
#include <QString>

// The executable's file name without its directory, cut before its first full
// stop, with every character after the first in lower case. The window system
// hands titles back with at most 255 characters, so longer ones are cut there.
QString ApplicationTitle(const QString& executablePath);
