#include "translated_message.h"

#include <libintl.h>

namespace lab5 {

// The language is the one lab5-key set (UseUsersMessageLanguage); before,
// or without a catalog for it, gettext hands back the English.
const char* Translated(const char* english)
{
    return dgettext(KeyMessageDomain, english);
}

}  // namespace lab5
