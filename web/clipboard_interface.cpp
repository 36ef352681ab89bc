// What the page calls when the table's cells are copied: the block, handed
// over a cell at a time, as the desktop windows put it on the clipboard
// (lab5::CellsAsPlainText and CellsAsHtml), read back as both texts.
#include "copied_cells.h"

#include <emscripten.h>
#include <string>

namespace {

lab5::CellRows Copied;
std::string Text;
std::string Html;

}  // namespace

extern "C" {

// A new block of cells; each row starts with Lab5CopyRow.
EMSCRIPTEN_KEEPALIVE void Lab5CopyClear()
{
    Copied.clear();
}

EMSCRIPTEN_KEEPALIVE void Lab5CopyRow()
{
    Copied.emplace_back();
}

// The next cell of the last row: its text's length bytes of UTF-8.
EMSCRIPTEN_KEEPALIVE void Lab5CopyCell(const char* text, int length)
{
    Copied.back().emplace_back(text, static_cast<std::size_t>(length));
}

// The block as tab-separated text and as an HTML table, NUL-terminated UTF-8,
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* Lab5CopiedText()
{
    Text = lab5::CellsAsPlainText(Copied);
    return Text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* Lab5CopiedHtml()
{
    Html = lab5::CellsAsHtml(Copied);
    return Html.c_str();
}
}
