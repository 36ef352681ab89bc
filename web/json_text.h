#pragma once
// A text as a JSON string, for the programs that print what the page
// builder takes from the C++.
#include <ostream>
#include <string_view>

namespace lab5 {

// The texts are plain UTF-8; quotes, backslashes and control characters are
// escaped all the same.
inline void WriteJsonString(std::ostream& out, std::string_view text)
{
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out << "\\u00"
                << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 0xF];
        else
            out << c;
    }
    out << '"';
}

}  // namespace lab5
