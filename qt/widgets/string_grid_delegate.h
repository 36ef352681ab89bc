#pragma once
// Paints the cells of a TStringGrid the way the grid always looked: header
// cells in the button face with a raised edge, text on one line from 2 pixels
// inside the cell's corner and cut at its edges, and the highlight rules of
// the current cell and the selected range.
#include <QStyledItemDelegate>

class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
