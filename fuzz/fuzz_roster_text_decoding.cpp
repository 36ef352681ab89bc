// A roster's bytes decoded as text, on arbitrary bytes.
// Properties: only bytes that start with a UTF-16 byte-order mark, or hold
// NUL bytes as UTF-16 does, are refused; the text is always UTF-8; bytes that
// are UTF-8 (after a UTF-8 byte-order mark or not) come back unchanged but
// for the mark; any others are Windows-1251, one code point per byte after
// a UTF-8 mark (which is dropped) with each ASCII byte kept.
#include "fuzz_check.h"
#include "fuzz_code_points.h"
#include "roster_text_decoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lab5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string where = Printable(bytes);
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    RosterText decoded;
    try {
        decoded = DecodeRosterText(bytes);
    } catch (const RosterTextError&) {
        FuzzCheck(utf16 || bytes.find('\0') != std::string::npos, "refused bytes that are no UTF-16: " + where);
        return 0;
    }
    FuzzCheck(!utf16, "read bytes with a UTF-16 byte-order mark: " + where);
    const auto text = CodePoints(decoded.text);
    FuzzCheck(text.has_value(), "decoded text is no UTF-8: " + where);
    switch (decoded.encoding) {
    case RosterEncoding::Utf8:
        FuzzCheck(decoded.text == bytes, "UTF-8 changed: " + where);
        break;
    case RosterEncoding::Utf8WithBom:
        FuzzCheck("\xEF\xBB\xBF" + decoded.text == bytes, "UTF-8 with its mark changed: " + where);
        break;
    case RosterEncoding::Windows1251: {
        FuzzCheck(!CodePoints(bytes), "UTF-8 read as Windows-1251: " + where);
        const std::string body = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
        FuzzCheck(text->size() == body.size(), "Windows-1251 gave no code point per byte: " + where);
        for (std::size_t i = 0; i < body.size(); ++i) {
            const auto byte = static_cast<unsigned char>(body[i]);
            FuzzCheck(byte < 0x80 ? (*text)[i] == byte : (*text)[i] >= 0x80,
                      "Windows-1251 byte " + std::to_string(i) + " read wrongly: " + where);
        }
        break;
    }
    }
    return 0;
}
