#pragma once
// A grid of text cells addressed as Cells[column][row], both from 0. The
// first FixedCols columns and FixedRows rows are header cells: never
// current, never selected. The current cell starts at the first data cell;
// the mouse and the arrow keys move it and select a range, and the current
// cell always lies in the selection that is highlighted and copied. The
// user cannot change any text, but can copy the selected range (or the
// current cell) with Ctrl+C, and with the context menu's one entry where the
// window description names it (CopyCaption). Ctrl+A selects all data cells:
// Qt's Select All passes over the header cells, which are not selectable. Column widths and the row height exclude the
// 1-pixel grid line drawn after every column and row, in the colour of
// grid_line_colour.h.
#include <QPersistentModelIndex>
#include <QStyle>
#include <QTableView>
#include <memory>
#include <string>

class QAction;
class StringGridModel;

class TStringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(QString CopyCaption READ CopyCaption WRITE SetCopyCaption)

public:
    static constexpr int GridLineWidth = 1;

    // Cells[column][row] reads as the cell's text; assigning to it writes the
    // text (UTF-8 for std::string) and repaints that cell.
    class Cell {
    public:
        operator QString() const;
        QString Text() const { return *this; }
        const Cell& operator=(const QString& text) const;
        const Cell& operator=(const std::string& text) const;
        const Cell& operator=(const char* text) const;

    private:
        friend class TStringGrid;
        Cell(TStringGrid* grid, int column, int row)
            : grid_(grid)
            , column_(column)
            , row_(row)
        {
        }
        TStringGrid* grid_;
        int column_;
        int row_;
    };
    class Column {
    public:
        Cell operator[](int row) const { return Cell(grid_, column_, row); }

    private:
        friend class TStringGrid;
        Column(TStringGrid* grid, int column)
            : grid_(grid)
            , column_(column)
        {
        }
        TStringGrid* grid_;
        int column_;
    };
    class CellTable {
    public:
        explicit CellTable(TStringGrid* grid)
            : grid_(grid)
        {
        }
        Column operator[](int column) const { return Column(grid_, column); }

    private:
        TStringGrid* grid_;
    };

    // ColWidths[column] reads and sets one column's width. Widths and the
    // row height are set in designed pixels, scaled for the screen's density
    // (screen_layout_scale.h), and read in the screen's.
    class ColWidth {
    public:
        operator int() const;
        const ColWidth& operator=(int width) const;

    private:
        friend class TStringGrid;
        ColWidth(TStringGrid* grid, int column)
            : grid_(grid)
            , column_(column)
        {
        }
        TStringGrid* grid_;
        int column_;
    };
    class ColWidthTable {
    public:
        explicit ColWidthTable(TStringGrid* grid)
            : grid_(grid)
        {
        }
        ColWidth operator[](int column) const { return ColWidth(grid_, column); }

    private:
        TStringGrid* grid_;
    };

    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    const CellTable Cells{this};
    const ColWidthTable ColWidths{this};

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    int FixedCols() const;
    int FixedRows() const;
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    // The text of the context menu's entry that copies the selection; the
    // grid has no context menu while it is empty.
    QString CopyCaption() const;
    void SetCopyCaption(const QString& caption);

    // The current cell as (column, row).
    QPoint CurrentCell() const;

    void keyboardSearch(const QString& search) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QModelIndex CurrentIndex() const;
    void HoldCurrentCellWithoutFocus();
    void ResetCurrentCell();
    // The bounding range of the selected cells as (column, row) corners, or
    // the current cell when nothing is selected.
    QRect SelectedRange() const;
    void CopySelectedRange();
    QModelIndex FirstDataCell() const;
    // Keeps a drag over the header cells on the nearest data cells.
    QPoint IntoDataArea(QPoint position) const;

    StringGridModel* model_;
    // Qt tells a screen reader the view's current index is focused whether
    // the view has the focus or not, so the view has the current cell only
    // while it has the focus; the grid holds it in between.
    QPersistentModelIndex heldCurrent_;
    QAction* copy_;
    // Handed back to the application's style before the grid goes, which
    // a widget does not do for the style it was given.
    std::unique_ptr<QStyle> style_;
    // A press on a header cell only takes the focus; the drag that follows
    // selects nothing.
    bool headerPressed_ = false;
};
