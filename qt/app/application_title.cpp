/*
 * Cuts the path down to its file name and passes that on as UTF-16, with a callback that
 * lower-cases through QString.
 */
#include "application_title.h"

#include "title_from_file_name.h"

#include <QFileInfo>
#include <QStringView>

QString ApplicationTitle(const QString& executablePath)
{
    return QString::fromStdU16String(
        lab5::TitleFromFileName(QFileInfo(executablePath).fileName().toStdU16String(), [](std::u16string_view text) {
            return QStringView(text).toString().toLower().toStdU16String();
        }));
}
