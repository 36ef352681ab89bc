#pragma once
// A one-line edit box holds no line break: a text pasted into it, such as a
// spreadsheet's cell with the line break that ends it, loses its line feeds
// and carriage returns, as a browser's one-line box takes a paste. Nothing
// else is dropped, so every other character stays the user's.

namespace lab5 {

constexpr bool IsLineBreak(char32_t character)
{
    return character == U'\n' || character == U'\r';
}

}  // namespace lab5
