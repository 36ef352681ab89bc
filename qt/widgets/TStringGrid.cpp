/*
 * Shows a table model as a read-only grid whose header cells are ordinary cells kept out of reach
 * of the mouse and the keys. Key moves are raised to the first data cell, presses on header cells
 * are swallowed and drags are clamped to the data area. The current cell lives in the view while
 * the grid has the focus and in heldCurrent_ otherwise, so code here asks CurrentIndex() and not
 * currentIndex() for it. Copying reads the selection's bounding range from the model and puts it
 * on the clipboard.
 */
#include "qt/widgets/TStringGrid.h"

#include "grid_clipboard.h"
#include "grid_line_style.h"
#include "screen_layout_scale.h"
#include "string_grid_delegate.h"
#include "string_grid_model.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace {
constexpr int DefaultCount = 5;
constexpr int DefaultWidth = 64;
constexpr int DefaultHeight = 24;
}  // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent)
    , model_(new StringGridModel(this))
    , copy_(new QAction(this))
    , style_(std::make_unique<GridLineStyle>())
{
    setStyle(style_.get());
    setModel(model_);
    // The delegate asks through CurrentIndex() because the view's own current index is cleared
    // while the grid is without the focus.
    setItemDelegate(new StringGridDelegate([this] { return CurrentIndex(); }, this));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // The header cells are cells of the grid; Qt's headers only keep the sizes.
        header->hide();
        // Lets a column of width 0 shrink to its grid line alone; the header's usual minimum is
        // larger and would hold it wider.
        header->setMinimumSectionSize(GridLineWidth);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    SetDefaultColWidth(DefaultWidth);
    SetDefaultRowHeight(DefaultHeight);
    model_->Resize(DefaultCount, DefaultCount);
    // The fixed counts must be known before the current cell is reset, since the first data cell
    // is found from them: here column 1, row 1.
    model_->SetFixed(1, 1);
    ResetCurrentCell();

    copy_->setShortcut(QKeySequence::Copy);
    // Ctrl+C reaches this action only while the grid itself has the focus, so several grids in one
    // window do not compete for it.
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &TStringGrid::CopySelectedRange);
    addAction(copy_);
}

TStringGrid::~TStringGrid()
{
    // Members are destroyed before the QTableView base, which would be left with a pointer to a
    // deleted style.
    setStyle(nullptr);
}

TStringGrid::Cell::operator QString() const
{
    return grid_->model_->Text(column_, row_);
}

const TStringGrid::Cell& TStringGrid::Cell::operator=(const QString& text) const
{
    grid_->model_->SetText(column_, row_, text);
    return *this;
}

const TStringGrid::Cell& TStringGrid::Cell::operator=(const std::string& text) const
{
    return *this = QString::fromStdString(text);
}

const TStringGrid::Cell& TStringGrid::Cell::operator=(const char* text) const
{
    return *this = QString::fromUtf8(text);
}

TStringGrid::ColWidth::operator int() const
{
    return grid_->columnWidth(column_) - GridLineWidth;
}

const TStringGrid::ColWidth& TStringGrid::ColWidth::operator=(int width) const
{
    // The section holds the line as well: at a scale of 2, writing 64 makes a section of 129,
    // which reads back as 128.
    grid_->setColumnWidth(column_, ScreenLayoutScale()(width) + GridLineWidth);
    return *this;
}

int TStringGrid::ColCount() const
{
    return model_->columnCount();
}

void TStringGrid::SetColCount(int count)
{
    model_->Resize(count, RowCount());
    // A new count drops the selection and returns to the first data cell, even where the old
    // current cell still exists.
    ResetCurrentCell();
}

int TStringGrid::RowCount() const
{
    return model_->rowCount();
}

void TStringGrid::SetRowCount(int count)
{
    model_->Resize(ColCount(), count);
    ResetCurrentCell();
}

int TStringGrid::FixedCols() const
{
    return model_->FixedColumns();
}

int TStringGrid::FixedRows() const
{
    return model_->FixedRows();
}

int TStringGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize() - GridLineWidth;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(ScreenLayoutScale()(width) + GridLineWidth);
}

int TStringGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize() - GridLineWidth;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(ScreenLayoutScale()(height) + GridLineWidth);
}

QString TStringGrid::CopyCaption() const
{
    return copy_->text();
}

void TStringGrid::SetCopyCaption(const QString& caption)
{
    copy_->setText(caption);
    // The actions menu lists the actions added to the widget, here the copy action. Ctrl+C does
    // not depend on the caption.
    setContextMenuPolicy(caption.isEmpty() ? Qt::DefaultContextMenu : Qt::ActionsContextMenu);
}

QPoint TStringGrid::CurrentCell() const
{
    const QModelIndex current = CurrentIndex();
    return {current.column(), current.row()};
}

QModelIndex TStringGrid::CurrentIndex() const
{
    return heldCurrent_.isValid() ? QModelIndex(heldCurrent_) : currentIndex();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Catches a current cell set while the grid has no focus, as ResetCurrentCell can do. Clearing
    // the view's index calls this method again, and that call ends at the validity check.
    HoldCurrentCellWithoutFocus();
}

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    // Handed back before the item view, which would otherwise choose a
    // current index of its own.
    if (heldCurrent_.isValid()) {
        const QModelIndex held = heldCurrent_;
        // Cleared before the index is handed back, because CurrentIndex() prefers the held cell
        // and would go on answering with it after the current cell moves.
        heldCurrent_ = QModelIndex();
        // The grid has the focus by now, so the change is not held again; NoUpdate leaves the
        // selected range as it was.
        selectionModel()->setCurrentIndex(held, QItemSelectionModel::NoUpdate);
    }
    QTableView::focusInEvent(event);
}

void TStringGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    HoldCurrentCellWithoutFocus();
}

void TStringGrid::HoldCurrentCellWithoutFocus()
{
    // A context menu takes the keys, not the focus: the grid keeps it.
    if (hasFocus() || !currentIndex().isValid())
        return;
    // Stored before the view's index is cleared, so that CurrentIndex() gives the same cell
    // throughout.
    heldCurrent_ = currentIndex();
    // NoUpdate keeps the selection, which stays highlighted and is still what a copy takes.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QModelIndex TStringGrid::FirstDataCell() const
{
    return model_->index(FixedRows(), FixedCols());
}

void TStringGrid::ResetCurrentCell()
{
    selectionModel()->setCurrentIndex(FirstDataCell(), QItemSelectionModel::ClearAndSelect);
}

QRect TStringGrid::SelectedRange() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QRect(CurrentCell(), QSize(1, 1));
    QRect range(QPoint(selected.first().column(), selected.first().row()), QSize(1, 1));
    // The list's order is not relied on: each cell widens the range. Cells (2,1) and (3,4) as
    // (column, row) give columns 2 to 3 and rows 1 to 4.
    for (const QModelIndex& cell : selected)
        range |= QRect(QPoint(cell.column(), cell.row()), QSize(1, 1));
    return range;
}

void TStringGrid::CopySelectedRange()
{
    const QRect range = SelectedRange();
    CellBlock block;
    // QRect's bottom and right are inclusive, so a single cell has top equal to bottom and the
    // loops need <=.
    for (int row = range.top(); row <= range.bottom(); ++row) {
        QStringList texts;
        for (int column = range.left(); column <= range.right(); ++column)
            texts.append(model_->Text(column, row));
        block.append(texts);
    }
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(BlockAsMimeData(block).release());
}

void TStringGrid::keyboardSearch(const QString&)
{
    // Typing neither edits nor jumps to a cell.
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!target.isValid())
        return target;
    // Row and column are raised separately: with one fixed row and column, a move to row 3, column
    // 0 ends at row 3, column 1.
    return model_->index(std::max(target.row(), FixedRows()), std::max(target.column(), FixedCols()));
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // Worked out anew at every press, so a flag left by a press whose release never arrived does
    // not outlast the next one.
    headerPressed_ = pressed.isValid() && model_->IsFixed(pressed);
    if (headerPressed_) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // The item view saw no press, so it would select from where an earlier
    // press was while moving the current cell with the mouse.
    if (headerPressed_) {
        event->accept();
        return;
    }
    // The base class gets a copy of the event with the clamped position, and its verdict is
    // carried back to the original below.
    const QPointF position = IntoDataArea(event->position().toPoint());
    QMouseEvent moved(event->type(),
                      position,
                      viewport()->mapToGlobal(position),
                      event->button(),
                      event->buttons(),
                      event->modifiers(),
                      event->pointingDevice());
    QTableView::mouseMoveEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (headerPressed_) {
        headerPressed_ = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

QPoint TStringGrid::IntoDataArea(QPoint position) const
{
    // The edge is in viewport coordinates and moves as the grid scrolls. Unscrolled, with one
    // fixed column in a section of 65, it is 65, so x = 10 becomes 65. Without data columns there
    // is no edge, and 0 only stops negative positions.
    const int left = FixedCols() < ColCount() ? columnViewportPosition(FixedCols()) : 0;
    const int top = FixedRows() < RowCount() ? rowViewportPosition(FixedRows()) : 0;
    return {std::max(position.x(), left), std::max(position.y(), top)};
}
