#pragma once
// The application title: the caption of error boxes and of the taskbar entry.
#include <QString>

// The title lab5::TitleFromFileName gives for the executable's file name,
// with Qt's lower case.
QString ApplicationTitle(const QString& executablePath);
