#pragma once
// Windows' own texts are UTF-16; the generator's and the shared rules' are
// UTF-8.
#include <string>
#include <string_view>

namespace lab5 {

std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view utf16);

}  // namespace lab5
