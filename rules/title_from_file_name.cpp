/*
 * Joins the first character, left as it is, to the lowered rest of the name; a name without a full
 * stop is taken whole.
 */
#include "title_from_file_name.h"

#include <algorithm>

namespace lab5 {

std::u16string TitleFromFileName(std::u16string_view fileName, const LowerCase& lowerCase)
{
    const std::u16string_view name = fileName.substr(0, fileName.find(u'.'));
    std::u16string title(name.substr(0, 1));
    if (name.size() > 1)
        title += lowerCase(name.substr(1));
    // The cut comes last, as lowerCase may return a text of another length than it was given.
    title.resize(std::min(title.size(), MaxTitleLength));
    return title;
}

}  // namespace lab5
