#include "roster_file_kind.h"

#include "translated_message.h"

#include <array>

namespace lab5 {

namespace {

using namespace std::string_view_literals;

struct Signature {
    std::string_view start;
    const char* what;
};

}  // namespace

RosterTextError NotATable(std::string_view what)
{
    return RosterTextError(Formatted(Translated("it is %s, not a table; save the list as CSV or .xlsx"), {what}));
}

RosterTextError SheetOfText(std::string_view typedIn)
{
    return RosterTextError(Formatted(Translated("%s names a sheet, but the file is text, which has none"), {typedIn}));
}

RosterFileKind RosterFileKindOf(std::string_view bytes)
{
    // A local file's header, or the end of an empty archive.
    if (bytes.starts_with("PK\x03\x04"sv) || bytes.starts_with("PK\x05\x06"sv))
        return RosterFileKind::Zip;
    // WebP is RIFF with its name eight bytes on.
    if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP")
        throw NotATable(Translated("a WebP image"));
    // The first bytes of binary files a teacher may be sent instead of a
    // list. Each starts with bytes that no list's text does; UTF-16 text,
    // refused for its own reason, is left to the reading of text.
    const std::array<Signature, 13> signatures = {{
        {"%PDF-"sv, Translated("a PDF document")},
        {"\x89PNG\r\n\x1A\n"sv, Translated("a PNG image")},
        {"\xFF\xD8\xFF"sv, Translated("a JPEG image")},
        {"GIF87a"sv, Translated("a GIF image")},
        {"GIF89a"sv, Translated("a GIF image")},
        {"II*\0"sv, Translated("a TIFF image")},
        {"MM\0*"sv, Translated("a TIFF image")},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, Translated("an old binary Office file, such as .xls or .doc")},
        {"Rar!\x1A\x07"sv, Translated("a RAR archive")},
        {"7z\xBC\xAF\x27\x1C"sv, Translated("a 7z archive")},
        {"\x1F\x8B"sv, Translated("a gzip archive")},
        {"\xFD"
         "7zXZ\0"sv,
         Translated("an xz archive")},
        {"{\\rtf"sv, Translated("an RTF document")},
    }};
    for (const Signature& signature : signatures) {
        if (bytes.starts_with(signature.start))
            throw NotATable(signature.what);
    }
    return RosterFileKind::Text;
}

}  // namespace lab5
