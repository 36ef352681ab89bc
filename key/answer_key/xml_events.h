#pragma once
// The XML of a workbook's part as the events of its reading: elements by
// their local names (their namespaces' prefixes differ from program to
// program, the names do not), attributes likewise, and the text between.
// lab5-key reads the XML with expat, the key page with the browser's own
// parser, and both hand the same events to the same reading of the sheet.
#include <string_view>
#include <utility>
#include <vector>

namespace lab5 {

using XmlAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void Start(std::string_view name, const XmlAttributes& attributes) = 0;
    // A piece of the text inside the innermost element started and not
    // ended; one text may come in several pieces.
    virtual void Text(std::string_view text) = 0;
    virtual void End() = 0;
};

// The value of the attribute of that local name, empty where there is none.
std::string_view AttributeValue(const XmlAttributes& attributes, std::string_view name);

// The events as the key page writes them, one byte string for a whole part:
// an element's start as 0x01 and its name, then 0x02, the name and 0x03, the
// value for each attribute; 0x05 and a piece of text; 0x06 for an element's
// end. XML holds none of these bytes, so none stands inside a name, a value
// or a text. Each event is handed to handler in order; bytes of no event
// (the page writes none) are passed over, and ends beyond the starts are
// dropped, so that nothing the handler is given is out of order.
void ReplayXmlEvents(std::string_view events, XmlHandler& handler);

}  // namespace lab5
