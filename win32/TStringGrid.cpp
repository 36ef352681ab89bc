#include "win32/TStringGrid.h"

#include "bevel_painting.h"
#include "clipboard.h"
#include "copied_cells.h"
#include "grid_accessible.h"
#include "grid_line_colour.h"
#include "grid_moves.h"
#include "html_format.h"
#include "late_bound.h"
#include "own_window_class.h"
#include "wide_text.h"
#include "win32/TApplication.h"

#include <algorithm>
#include <optional>

namespace lab5 {

namespace {

constexpr int DefaultColumnWidth = 64;
constexpr int GridLineWidth = 1;
// Where a cell's text starts, from the cell's top-left corner.
constexpr int TextOffset = 2;

RgbColour Rgb(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

HBRUSH GridLineBrush()
{
    const RgbColour line = GridLineColour(
        Rgb(GetSysColor(COLOR_BTNFACE)), Rgb(GetSysColor(COLOR_WINDOW)), Rgb(GetSysColor(COLOR_WINDOWTEXT)));
    return CreateSolidBrush(RGB(line.red, line.green, line.blue));
}

bool Pressed(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The keys that move the current cell, by the table's rule.
std::optional<GridKey> MovingKey(WPARAM key)
{
    switch (key) {
    case VK_LEFT:
        return GridKey::Left;
    case VK_RIGHT:
        return GridKey::Right;
    case VK_UP:
        return GridKey::Up;
    case VK_DOWN:
        return GridKey::Down;
    case VK_HOME:
        return GridKey::Home;
    case VK_END:
        return GridKey::End;
    default:
        return std::nullopt;
    }
}

}  // namespace

const TStringGrid::Cell& TStringGrid::Cell::operator=(const std::string& text) const
{
    grid_->Text(column_, row_) = text;
    if (grid_->handle_) {
        const RECT cell = grid_->CellRectangle(column_, row_);
        InvalidateRect(grid_->handle_, &cell, FALSE);
    }
    return *this;
}

TStringGrid::Cell::operator std::string() const
{
    return grid_->Text(column_, row_);
}

const TStringGrid::Width& TStringGrid::Width::operator=(int width) const
{
    grid_->widths_[static_cast<std::size_t>(column_)] = width;
    grid_->Repaint();
    return *this;
}

TStringGrid::Width::operator int() const
{
    return grid_->widths_[static_cast<std::size_t>(column_)];
}

void TStringGrid::Create(const ControlDescription& control, HWND parent, RECT bounds, HFONT font,
                         const LayoutScale& scale)
{
    RegisterOwnClass(ClassName, OwnedWindowProcedure<TStringGrid>, CS_DBLCLKS);
    font_ = font;
    copyCaption_ = control.copyCaption;
    scale_ = scale;
    columns_ = control.columnCount;
    rows_ = control.rowCount;
    rowHeight_ = control.rowHeight;
    widths_.assign(static_cast<std::size_t>(columns_), DefaultColumnWidth);
    texts_.assign(static_cast<std::size_t>(columns_ * rows_), std::string());
    handle_ = CreateOwnControl(ClassName, control, WS_TABSTOP, WS_EX_CLIENTEDGE, parent, bounds, this);
}

RECT TStringGrid::CellRectangle(int column, int row) const
{
    int left = 0;
    for (int i = 0; i < column; ++i)
        left += scale_(widths_[static_cast<std::size_t>(i)]) + GridLineWidth;
    const int top = row * (scale_(rowHeight_) + GridLineWidth);
    return {left, top, left + scale_(widths_[static_cast<std::size_t>(column)]), top + scale_(rowHeight_)};
}

bool TStringGrid::CellAt(POINT point, POINT& cell) const
{
    int column = columns_ - 1, row = rows_ - 1;
    for (int i = 0; i < columns_; ++i)
        if (point.x < CellRectangle(i, 0).right + GridLineWidth) {
            column = i;
            break;
        }
    for (int i = 0; i < rows_; ++i)
        if (point.y < CellRectangle(0, i).bottom + GridLineWidth) {
            row = i;
            break;
        }
    cell = {std::max(column, 1), std::max(row, 1)};
    return column >= 1 && row >= 1;
}

void TStringGrid::Repaint()
{
    if (handle_)
        InvalidateRect(handle_, nullptr, FALSE);
}

void TStringGrid::Paint(HDC dc)
{
    RECT client;
    GetClientRect(handle_, &client);
    // The lines between the cells and the room beyond the last ones.
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ previousFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    const bool focused = GetFocus() == handle_;
    // Made at each paint: the system's colours may have changed since.
    HBRUSH lines = GridLineBrush();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            RECT cell = CellRectangle(column, row);
            RECT line{cell.left, cell.bottom, cell.right + GridLineWidth, cell.bottom + GridLineWidth};
            FillRect(dc, &line, lines);
            line = {cell.right, cell.top, cell.right + GridLineWidth, cell.bottom};
            FillRect(dc, &line, lines);
            const bool header = column == 0 || row == 0;
            const bool isCurrent = column == current_.x && row == current_.y;
            const bool selected = !header && column >= selection_.left && column <= selection_.right
                                  && row >= selection_.top && row <= selection_.bottom;
            const bool highlighted = selected && !(isCurrent && focused);
            int text = COLOR_WINDOWTEXT;
            if (header) {
                FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
                PaintBevel(dc,
                           {cell.left, cell.top},
                           BevelLines({0, 0, cell.right - cell.left, cell.bottom - cell.top},
                                      1,
                                      BevelColour::Highlight,
                                      BevelColour::Shadow));
                text = COLOR_BTNTEXT;
            } else {
                FillRect(dc, &cell, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
                if (highlighted)
                    text = COLOR_HIGHLIGHTTEXT;
            }
            SetTextColor(dc, GetSysColor(text));
            const std::wstring shown = Widened(Text(column, row));
            ExtTextOutW(dc,
                        cell.left + TextOffset,
                        cell.top + TextOffset,
                        ETO_CLIPPED,
                        &cell,
                        shown.c_str(),
                        static_cast<UINT>(shown.size()),
                        nullptr);
            if (isCurrent && focused)
                DrawFocusRect(dc, &cell);
        }
    }
    DeleteObject(lines);
    SelectObject(dc, previousFont);
}

void TStringGrid::Select(POINT current, bool extend)
{
    current.x = std::clamp<LONG>(current.x, 1, columns_ - 1);
    current.y = std::clamp<LONG>(current.y, 1, rows_ - 1);
    current_ = current;
    if (!extend)
        anchor_ = current;
    selection_ = {std::min(anchor_.x, current.x),
                  std::min(anchor_.y, current.y),
                  std::max(anchor_.x, current.x),
                  std::max(anchor_.y, current.y)};
    Repaint();
}

void TStringGrid::SelectAll()
{
    anchor_ = {1, 1};
    selection_ = {1, 1, columns_ - 1, rows_ - 1};
    Repaint();
}

void TStringGrid::CopySelection()
{
    CellRows rows;
    for (int row = selection_.top; row <= selection_.bottom; ++row) {
        std::vector<std::string>& texts = rows.emplace_back();
        for (int column = selection_.left; column <= selection_.right; ++column)
            texts.push_back(Text(column, row));
    }
    const std::wstring text = WithWindowsLineEnds(Widened(CellsAsPlainText(rows)));
    const std::string html = InHtmlFormat(CellsAsHtml(rows));
    static const UINT htmlFormat = RegisterClipboardFormatW(L"HTML Format");
    if (!OpenClipboard(handle_))
        return;
    EmptyClipboard();
    PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    PutOnClipboard(htmlFormat, html.c_str(), html.size() + 1);
    CloseClipboard();
}

LRESULT TStringGrid::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return Painted(handle_, [this](HDC dc) { Paint(dc); });
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_CONTEXTMENU: {
        if (!*copyCaption_)
            return DefWindowProcW(handle_, message, wParam, lParam);
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // From the keyboard (the menu key, Shift+F10): below the current cell.
        if (lParam == -1) {
            const RECT cell = CellRectangle(current_.x, current_.y);
            at = {cell.left, cell.bottom};
            ClientToScreen(handle_, &at);
        }
        constexpr UINT_PTR CopyCommand = 1;
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, CopyCommand, copyCaption_);
        const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, handle_, nullptr);
        DestroyMenu(menu);
        if (chosen == static_cast<BOOL>(CopyCommand))
            CopySelection();
        return 0;
    }
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
            if (!accessible_)
                accessible_ = NewGridAccessible(this);
            return AccessibleResult(IID_IAccessible, wParam, accessible_);
        }
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_DESTROY:
        if (accessible_) {
            DisconnectGridAccessible(accessible_);
            accessible_->Release();
            accessible_ = nullptr;
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Repaint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(handle_);
        POINT cell;
        if (CellAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, cell)) {
            Select(cell, (wParam & MK_SHIFT) != 0);
            dragging_ = true;
            SetCapture(handle_);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (dragging_) {
            POINT cell;
            CellAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, cell);
            Select(cell, true);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (dragging_) {
            dragging_ = false;
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_KEYDOWN: {
        if (const std::optional<GridKey> key = MovingKey(wParam)) {
            const GridCell moved = MovedCell({current_.x, current_.y}, *key);
            Select({moved.column, moved.row}, Pressed(VK_SHIFT));
            return 0;
        }
        switch (wParam) {
        case 'A':
            if (Pressed(VK_CONTROL))
                SelectAll();
            return 0;
        case 'C':
        case VK_INSERT:
            if (Pressed(VK_CONTROL))
                CopySelection();
            return 0;
        default:
            return DefWindowProcW(handle_, message, wParam, lParam);
        }
    }
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

}  // namespace lab5
