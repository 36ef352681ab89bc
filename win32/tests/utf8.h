#pragma once
// UTF-16 texts of Windows' calls as the UTF-8 of the driver's messages and
// of the answer key's files, and back.
#include <string>

namespace lab5::driver {

std::string Narrow(const std::wstring& text);
std::wstring Wide(const std::string& text);

}  // namespace lab5::driver
