#include "roster_text_decoding.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

// Every byte from 0x80 to 0xFF in Windows-1251, as the WHATWG encoding
// standard's index of windows-1251 gives them.
TEST(RosterTextDecoding, Windows1251UpperHalf)
{
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes += char(byte);
    const RosterText decoded = DecodeRosterText(bytes);
    EXPECT_EQ(decoded.encoding, RosterEncoding::Windows1251);
    EXPECT_EQ(decoded.text,
              "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
              "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
}

TEST(RosterTextDecoding, Utf8WithAndWithoutByteOrderMark)
{
    const RosterText plain = DecodeRosterText("Ёлкина;12\n");
    EXPECT_EQ(plain.encoding, RosterEncoding::Utf8);
    EXPECT_EQ(plain.text, "Ёлкина;12\n");
    const RosterText marked = DecodeRosterText("\xEF\xBB\xBFЁлкина;12\n");
    EXPECT_EQ(marked.encoding, RosterEncoding::Utf8WithBom);
    EXPECT_EQ(marked.text, "Ёлкина;12\n");
    // Pure ASCII is UTF-8 too, and the empty file.
    EXPECT_EQ(DecodeRosterText("Ivanov,12").encoding, RosterEncoding::Utf8);
    EXPECT_EQ(DecodeRosterText("").text, "");
}

// One byte that is no UTF-8 makes the whole file Windows-1251, so no name is
// read half in one encoding and half in the other; a UTF-8 mark is no name's
// and is left out. Either guess is told, with the line of that byte, where
// it goes against the mark or against most of the bytes.
TEST(RosterTextDecoding, OneInvalidSequenceMakesAllWindows1251)
{
    const RosterText decoded = DecodeRosterText("\xEF\xBB\xBF\xD0\x81;\r\n\xC8\xE2\xE0\xED\n");
    EXPECT_EQ(decoded.encoding, RosterEncoding::Windows1251);
    EXPECT_EQ(decoded.text, "РЃ;\r\nИван\n");
    EXPECT_EQ(decoded.doubtLine, 2u);
    EXPECT_NE(decoded.doubt.find("byte-order mark"), std::string::npos);
    const RosterText mostlyUtf8 = DecodeRosterText("Ёлкина\rЩукин\n\xC8;\n");
    EXPECT_EQ(mostlyUtf8.doubtLine, 3u);
    EXPECT_NE(mostlyUtf8.doubt.find("most of the file"), std::string::npos);
    const RosterText windows1251 = DecodeRosterText("\xD9\xF3\xEA\xE8\xED;\xD0\x81\n");
    EXPECT_EQ(windows1251.text, "Щукин;РЃ\n");
    EXPECT_EQ(windows1251.doubt, "");
    // Overlong forms and surrogates are no UTF-8 either.
    EXPECT_EQ(DecodeRosterText("\xC0\xAF").encoding, RosterEncoding::Windows1251);
    EXPECT_EQ(DecodeRosterText("\xED\xA0\x80").encoding, RosterEncoding::Windows1251);
    EXPECT_EQ(DecodeRosterText("\xD0").text, "Р");
}

TEST(RosterTextDecoding, Utf16IsRefused)
{
    EXPECT_THROW(DecodeRosterText(std::string("\xFF\xFE\x18\x04", 4)), RosterTextError);
    EXPECT_THROW(DecodeRosterText(std::string("\xFE\xFF\x04\x18", 4)), RosterTextError);
    // Without a mark, by NUL bytes in most lines; one stray NUL is text.
    EXPECT_THROW(DecodeRosterText(std::string("a\0;\0\n\0b\0", 8)), RosterTextError);
    EXPECT_NO_THROW(DecodeRosterText(std::string("a\0;1\nb;2\nc;3\n", 13)));
}

}  // namespace
