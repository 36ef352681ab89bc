#include "toolkit_translation.h"

#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> RussianToolkitTranslation()
{
    auto translation = std::make_unique<QTranslator>();
    // Russian whatever the user's language: the program's own texts are.
    (void)translation->load(QLocale(QLocale::Russian, QLocale::Russia),
                            QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return translation;
}
