#pragma once
// The bytes of a roster as a spreadsheet saves them, as UTF-8 text: UTF-8
// with or without a byte-order mark, or Windows-1251, which Russian-language
// spreadsheets write by default.
#include <stdexcept>
#include <string>
#include <string_view>

namespace lab5 {

enum class RosterEncoding { Utf8, Utf8WithBom, Windows1251 };

struct RosterText {
    std::string text;  // UTF-8, without the byte-order mark
    RosterEncoding encoding = RosterEncoding::Utf8;
    // Why Windows-1251 was a guess against the file's UTF-8 mark or against
    // most of its other bytes, and the line of the first byte that is no
    // UTF-8; empty where the encoding is beyond doubt.
    std::string doubt;
    std::size_t doubtLine = 0;
};

// Bytes that cannot be taken as a roster's text; the message says why.
class RosterTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes that are valid UTF-8 (after a byte-order mark, if there is one) are
// UTF-8; any others are Windows-1251, as the WHATWG encoding standard maps it
// (0x98, unassigned, becomes U+0098), without the UTF-8 mark should they
// start with one. UTF-16 is refused, by its byte-order mark or by NUL bytes
// in most lines: read as either, such a file would give names of scattered
// letters.
RosterText DecodeRosterText(std::string_view bytes);

}  // namespace lab5
