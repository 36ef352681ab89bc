#pragma once
// Where the keys move the measurement table's current cell, for the editions
// that move it themselves (lab5.exe, and the page through its module; Qt's
// table view moves its own the same way): the arrows a cell at a time, Home
// and End to the first and the last trial's column in the same row, and
// never onto the header cells.
#include <optional>
#include <string_view>

namespace lab5 {

enum class GridKey { Left, Right, Up, Down, Home, End };

struct GridCell {
    int column = 1, row = 1;
    bool operator==(const GridCell&) const = default;
};

// The key a browser's keyboard event names ("ArrowLeft", "Home" …); none for
// a key that does not move the cell.
std::optional<GridKey> GridKeyNamed(std::string_view name);

// The cell that key makes current, in the measurement table.
GridCell MovedCell(GridCell current, GridKey key);

}  // namespace lab5
