#pragma once
// A field as RFC 4180 quotes it: between quotes, with its quotes doubled.
#include <string>
#include <string_view>

inline std::string QuotedField(std::string_view field)
{
    std::string quoted = "\"";
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}
