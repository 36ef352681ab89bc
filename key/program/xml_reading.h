#pragma once
// A part of a workbook read as XML with expat, a piece at a time, into an
// XmlHandler. A document type is refused before it can declare an entity,
// so that no entity expands (expat reads no external one either). The
// handler's exceptions do not pass through expat: the parser stops, and
// Parse throws them.
#include "xml_events.h"

#include <exception>
#include <expat.h>
#include <memory>
#include <string>
#include <string_view>

namespace lab5 {

class XmlReading {
public:
    // part names the part in the messages of its errors.
    XmlReading(XmlHandler& handler, std::string_view part);

    // The next count bytes of the part; last after its last. Throws the
    // RosterTextError of WorkbookError for XML that is not well-formed or
    // declares a document type, or what the handler threw.
    void Parse(const char* bytes, int count, bool last);

private:
    template<typename Call>
    static void Guarded(void* data, Call call);
    static void XMLCALL Started(void* data, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL Ended(void* data, const XML_Char* name);
    static void XMLCALL Characters(void* data, const XML_Char* text, int length);
    static void XMLCALL DocumentType(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int);

    XmlHandler& handler_;
    const std::string part_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    XmlAttributes attributes_;
    std::exception_ptr failure_;
};

}  // namespace lab5
