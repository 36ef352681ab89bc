/*
 * Fills a message's placeholders: %s takes the next argument, %2$s the second one, so a
 * translation can reorder them, and %% gives a percent sign.
 */
#include "translated_message.h"

namespace lab5 {

std::string Formatted(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            text += format[at];
            continue;
        }
        std::size_t end = at + 1;
        std::size_t number = 0;
        while (end < format.size() && format[end] >= '0' && format[end] <= '9')
            number = number * 10 + static_cast<std::size_t>(format[end++] - '0');
        std::size_t argument = 0;
        if (end == at + 1 && format.substr(end, 1) == "%") {
            text += '%';
            at = end;
            continue;
        }
        if (end == at + 1 && format.substr(end, 1) == "s") {
            // Numbered placeholders leave next alone, so they do not shift a later %s.
            argument = next++;
        } else if (number > 0 && format.substr(end, 2) == "$s") {
            argument = number - 1;
            ++end;
        } else {
            // Any other % stays as text, and so does what follows it: "%d" comes out unchanged.
            text += '%';
            continue;
        }
        // A placeholder without an argument writes nothing.
        if (argument < arguments.size())
            text += arguments.begin()[argument];
        at = end;
    }
    return text;
}

}  // namespace lab5
