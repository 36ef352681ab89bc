/*
 * Turns a key's name into a GridKey, and a GridKey with the current cell into the next one. A move
 * is first made without regard to the edges and then clamped into the data cells.
 */
#include "grid_moves.h"

#include "measurement_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lab5 {

std::optional<GridKey> GridKeyNamed(std::string_view name)
{
    // The array size must equal the number of entries: a spare one would have an empty name and
    // the first key, so that "" would mean Left.
    static constexpr std::array<std::pair<std::string_view, GridKey>, 6> Names{{
        {"ArrowLeft", GridKey::Left},
        {"ArrowRight", GridKey::Right},
        {"ArrowUp", GridKey::Up},
        {"ArrowDown", GridKey::Down},
        {"Home", GridKey::Home},
        {"End", GridKey::End},
    }};
    for (const auto& [named, key] : Names)
        if (named == name)
            return key;
    return std::nullopt;
}

GridCell MovedCell(GridCell current, GridKey key)
{
    switch (key) {
    case GridKey::Left:
        --current.column;
        break;
    case GridKey::Right:
        ++current.column;
        break;
    case GridKey::Up:
        --current.row;
        break;
    case GridKey::Down:
        ++current.row;
        break;
    case GridKey::Home:
        current.column = 1;
        break;
    case GridKey::End:
        current.column = TableColumns - 1;
        break;
    }
    // Index 0 is the header on both axes, hence the lower bound 1. Left from column 1 gives 0 and
    // comes back to 1.
    return {std::clamp(current.column, 1, TableColumns - 1), std::clamp(current.row, 1, TableRows - 1)};
}

}  // namespace lab5
