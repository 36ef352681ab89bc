#pragma once
// Windows' own texts are UTF-16 with lines ending in CR LF; the generator's
// and the shared rules' are UTF-8 with line feeds.
#include <string>
#include <string_view>

namespace lab5 {

std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view utf16);
// Each line feed after a carriage return, as edit controls and the clipboard
// take lines.
std::wstring WithWindowsLineEnds(std::wstring_view text);

}  // namespace lab5
