#pragma once
// The grid of text cells, addressed as (column, row) from 0, with header
// cells in its first column and row. The student moves the current cell and
// selects a block of the other cells with the mouse, the arrow keys and
// Shift, selects every one with Ctrl+A and copies the selected block with
// Ctrl+C or the context menu, as tab-separated text and as an HTML table
// (copied_cells.h). No cell can be edited.
#include "control_description.h"
#include "layout_scale.h"

#include <oleacc.h>
#include <string>
#include <vector>
#include <windows.h>

namespace lab5 {

class TStringGrid {
public:
    static constexpr wchar_t ClassName[] = L"TStringGrid";

    void Create(const ControlDescription& control, HWND parent, RECT bounds, HFONT font, const LayoutScale& scale);
    HWND Handle() const { return handle_; }

    // Cells[column][row] = text (UTF-8) sets a cell and repaints it.
    class Cell {
    public:
        Cell(TStringGrid* grid, int column, int row)
            : grid_(grid)
            , column_(column)
            , row_(row)
        {
        }
        const Cell& operator=(const std::string& text) const;
        operator std::string() const;

    private:
        TStringGrid* grid_;
        int column_, row_;
    };
    class Column {
    public:
        Column(TStringGrid* grid, int column)
            : grid_(grid)
            , column_(column)
        {
        }
        Cell operator[](int row) const { return {grid_, column_, row}; }

    private:
        TStringGrid* grid_;
        int column_;
    };
    class CellAccess {
    public:
        explicit CellAccess(TStringGrid* grid)
            : grid_(grid)
        {
        }
        Column operator[](int column) const { return {grid_, column}; }

    private:
        TStringGrid* grid_;
    };
    // ColWidths[column] = width, in the layout's pixels.
    class Width {
    public:
        Width(TStringGrid* grid, int column)
            : grid_(grid)
            , column_(column)
        {
        }
        const Width& operator=(int width) const;
        operator int() const;

    private:
        TStringGrid* grid_;
        int column_;
    };
    class WidthAccess {
    public:
        explicit WidthAccess(TStringGrid* grid)
            : grid_(grid)
        {
        }
        Width operator[](int column) const { return {grid_, column}; }

    private:
        TStringGrid* grid_;
    };

    const CellAccess Cells{this};
    const WidthAccess ColWidths{this};

    // What screen readers read (grid_accessible.h).
    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    const std::string& CellText(int column, int row) const
    {
        return texts_[static_cast<std::size_t>(row * columns_ + column)];
    }
    POINT CurrentCell() const { return current_; }
    bool IsSelected(int column, int row) const
    {
        return column >= selection_.left && column <= selection_.right && row >= selection_.top
               && row <= selection_.bottom;
    }
    // A cell's rectangle in the grid's client area.
    RECT CellBounds(int column, int row) const { return CellRectangle(column, row); }

private:
    template<class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

    std::string& Text(int column, int row) { return texts_[static_cast<std::size_t>(row * columns_ + column)]; }
    RECT CellRectangle(int column, int row) const;
    // The cell under a point of the client area, clamped to the cells that
    // can be selected; false for a header cell.
    bool CellAt(POINT point, POINT& cell) const;
    void Paint(HDC dc);
    void Select(POINT current, bool extend);
    void SelectAll();
    void CopySelection();
    void Repaint();

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    // The context menu's one entry, which copies; none where empty.
    const wchar_t* copyCaption_ = L"";
    LayoutScale scale_;
    int columns_ = 0, rows_ = 0, rowHeight_ = 0;
    std::vector<int> widths_;
    std::vector<std::string> texts_;
    POINT current_{1, 1};
    POINT anchor_{1, 1};
    RECT selection_{1, 1, 1, 1};  // inclusive
    bool dragging_ = false;
    // Made at the first request of a screen reader.
    IAccessible* accessible_ = nullptr;
};

}  // namespace lab5
