#pragma once
// The application title: the caption of error boxes and of the taskbar
// entry, from the executable's file name.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lab5 {

// The window system hands titles back with at most this many characters
// (UTF-16 code units), so longer ones are cut there.
inline constexpr std::size_t MaxTitleLength = 255;

using LowerCase = std::function<std::u16string(std::u16string_view)>;

// The file name (without its directory) cut before its first full stop, its
// first character as it is and every other as lowerCase gives them, cut at
// MaxTitleLength. The window system's own lower case is passed in, as each
// window system has its rules for letters beyond ASCII.
std::u16string TitleFromFileName(std::u16string_view fileName, const LowerCase& lowerCase);

}  // namespace lab5
