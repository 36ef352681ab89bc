/*
 * Derives the caption from the file name alone: /opt/LAB5.v2.exe gives LAB5, then Lab5.
 */
#include "application_title.h"

#include <QFileInfo>

namespace {
constexpr qsizetype MaxTitleLength = 255;
}

QString ApplicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    // A name that starts with a full stop gives an empty title.
    if (const qsizetype stop = name.indexOf(u'.'); stop >= 0)
        name.truncate(stop);
    QString title = name.left(1) + name.mid(1).toLower();
    title.truncate(MaxTitleLength);
    return title;
}
