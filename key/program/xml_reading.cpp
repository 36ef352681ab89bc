/*
 * Feeds a part's bytes to expat and passes the events on to the handler under local names. The
 * callbacks get the object back from expat's user data and work inside Guarded, which stores an
 * exception and stops the parser; Parse throws it once expat has returned.
 */
#include "xml_reading.h"

#include "workbook_sheet.h"

#include <new>

namespace lab5 {

namespace {

// The local name of an element or an attribute, as expat gives it with its
// namespace before a separator.
constexpr char NamespaceSeparator = '\x1F';

// Cuts after the last separator: "urn:x", the separator and "row" give "row", and a name in no
// namespace stays whole.
std::string_view LocalName(const XML_Char* name)
{
    const std::string_view full(name);
    const std::size_t separator = full.rfind(NamespaceSeparator);
    return separator == std::string_view::npos ? full : full.substr(separator + 1);
}

}  // namespace

XmlReading::XmlReading(XmlHandler& handler, std::string_view part)
    : handler_(handler)
    , part_(part)
    , parser_(XML_ParserCreateNS(nullptr, NamespaceSeparator), XML_ParserFree)
{
    if (!parser_)
        throw std::bad_alloc();
    // expat keeps this address for the callbacks, so the object must not move while it parses.
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(parser_.get(), Started, Ended);
    XML_SetCharacterDataHandler(parser_.get(), Characters);
    XML_SetStartDoctypeDeclHandler(parser_.get(), DocumentType);
}

void XmlReading::Parse(const char* bytes, int count, bool last)
{
    if (XML_Parse(parser_.get(), bytes, count, last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK)
        return;
    // A stopped parser reports an error too, so the stored exception goes first, or it would be
    // taken for malformed XML.
    if (failure_)
        std::rethrow_exception(failure_);
    throw WorkbookError(WorkbookDamage::Xml, part_);
}

template<typename Call>
void XmlReading::Guarded(void* data, Call call)
{
    auto* reading = static_cast<XmlReading*>(data);
    // expat may still make some callbacks after a stop; skipping them keeps the first exception.
    if (reading->failure_)
        return;
    try {
        call(*reading);
    } catch (...) {
        reading->failure_ = std::current_exception();
        XML_StopParser(reading->parser_.get(), XML_FALSE);
    }
}

void XMLCALL XmlReading::Started(void* data, const XML_Char* name, const XML_Char** attributes)
{
    Guarded(data, [&](XmlReading& reading) {
        reading.attributes_.clear();
        // Names and values alternate up to a null: "r", "A1", "t", "s", null gives two pairs.
        for (const XML_Char** attribute = attributes; *attribute; attribute += 2)
            reading.attributes_.emplace_back(LocalName(attribute[0]), attribute[1]);
        reading.handler_.Start(LocalName(name), reading.attributes_);
    });
}

void XMLCALL XmlReading::Ended(void* data, const XML_Char*)
{
    Guarded(data, [](XmlReading& reading) { reading.handler_.End(); });
}

void XMLCALL XmlReading::Characters(void* data, const XML_Char* text, int length)
{
    // One run of text may come in several calls, and it has no closing null, hence the length.
    Guarded(data, [&](XmlReading& reading) {
        reading.handler_.Text(std::string_view(text, static_cast<std::size_t>(length)));
    });
}

void XMLCALL XmlReading::DocumentType(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    Guarded(data, [](XmlReading& reading) { throw WorkbookError(WorkbookDamage::DocumentType, reading.part_); });
}

}  // namespace lab5
