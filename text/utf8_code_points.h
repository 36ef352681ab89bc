#pragma once
// Code points in UTF-8 text, for texts that come from outside: entries,
// names and rosters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lab5 {

// The code point that starts text at `at`, and its length in bytes; nothing
// where the bytes there are no shortest UTF-8 form of a scalar value.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8At(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t c);

}  // namespace lab5
