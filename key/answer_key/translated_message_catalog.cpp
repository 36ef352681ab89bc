#include "translated_message.h"

#include <algorithm>
#include <iterator>

namespace lab5 {

namespace {

struct CatalogEntry {
    std::string_view english;
    const char* translation;
};

// The Russian catalog compiled from key/po/ru.po by catalog_table.py, in
// the byte order of the English.
constexpr CatalogEntry Catalog[] = {
#include "ru_catalog.inc"
};

}  // namespace

// The key page speaks Russian, as the page's own texts do.
const char* Translated(const char* english)
{
    const std::string_view wanted = english;
    const auto found = std::lower_bound(
        std::begin(Catalog), std::end(Catalog), wanted, [](const CatalogEntry& entry, std::string_view text) {
            return entry.english < text;
        });
    return found != std::end(Catalog) && found->english == wanted ? found->translation : english;
}

}  // namespace lab5
