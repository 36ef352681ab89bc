#pragma once
// The toolkit's own texts (the edit boxes' context menus, the buttons of
// standard dialogs) in Russian, as every other text of the program.
#include <QTranslator>
#include <memory>

// The toolkit's Russian translation, from where the toolkit keeps its
// translations; an empty translator, which changes no text, where it is not
// installed.
std::unique_ptr<QTranslator> RussianToolkitTranslation();
