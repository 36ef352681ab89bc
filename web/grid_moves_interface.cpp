// What the page calls when a key is pressed in the measurement table: the
// cell the key makes current, by the desktop windows' rule (lab5::MovedCell).
#include "grid_moves.h"

#include <emscripten.h>
#include <string_view>

extern "C" {

// For the key's name, length bytes of UTF-8, and the current cell: the new
// cell as column × 256 + row, or -1 for a key that moves nothing.
EMSCRIPTEN_KEEPALIVE int Lab5MovedCell(const char* key, int length, int column, int row)
{
    const auto named = lab5::GridKeyNamed(std::string_view(key, static_cast<std::size_t>(length)));
    if (!named)
        return -1;
    const lab5::GridCell moved = lab5::MovedCell({column, row}, *named);
    return moved.column * 256 + moved.row;
}
}
