/*
 * Turns the marked byte string of an XML part back into Start, Text and End calls on a handler.
 * ReplayXmlEvents takes one mark at a time and lets Run cut out the bytes after it. The views it
 * passes on point into the events, so that buffer must outlive any use of them.
 */
#include "xml_events.h"

#include <cstddef>

namespace lab5 {

namespace {

constexpr char StartMark = '\x01';
constexpr char AttributeMark = '\x02';
constexpr char ValueMark = '\x03';
constexpr char TextMark = '\x05';
constexpr char EndMark = '\x06';

bool IsMark(char c)
{
    return c >= '\x01' && c <= '\x06';
}

// The bytes from at up to the next mark; at is left on it.
std::string_view Run(std::string_view events, std::size_t& at)
{
    const std::size_t start = at;
    while (at < events.size() && !IsMark(events[at]))
        ++at;
    return events.substr(start, at - start);
}

}  // namespace

std::string_view AttributeValue(const XmlAttributes& attributes, std::string_view name)
{
    // The first of several equal names wins; a missing attribute and an empty one look the same to
    // the caller.
    for (const auto& [attribute, value] : attributes) {
        if (attribute == name)
            return value;
    }
    return {};
}

void ReplayXmlEvents(std::string_view events, XmlHandler& handler)
{
    std::size_t open = 0;
    XmlAttributes attributes;
    // Each pass consumes at least one byte, so malformed input still ends. For example, 01 c 02 r
    // 03 A1 05 7 06 gives Start(c, r=A1), Text(7), End.
    for (std::size_t at = 0; at < events.size();) {
        const char mark = events[at++];
        if (mark == StartMark) {
            const std::string_view name = Run(events, at);
            attributes.clear();
            while (at < events.size() && events[at] == AttributeMark) {
                ++at;
                const std::string_view attribute = Run(events, at);
                std::string_view value;
                if (at < events.size() && events[at] == ValueMark) {
                    ++at;
                    value = Run(events, at);
                }
                attributes.emplace_back(attribute, value);
            }
            handler.Start(name, attributes);
            ++open;
        } else if (mark == TextMark) {
            const std::string_view text = Run(events, at);
            if (open > 0)
                handler.Text(text);
        } else if (mark == EndMark) {
            if (open > 0) {
                handler.End();
                --open;
            }
        } else {
            Run(events, at);
        }
    }
    // Events cut off early still give the handler an End for each Start.
    for (; open > 0; --open)
        handler.End();
}

}  // namespace lab5
