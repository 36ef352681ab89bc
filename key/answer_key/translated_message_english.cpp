#include "translated_message.h"

namespace lab5 {

// Builds with no gettext (Windows, lab5-key under node) speak English.
const char* Translated(const char* english)
{
    return english;
}

}  // namespace lab5
