#pragma once
// Paints the cells of a TStringGrid the way the grid always looked: header
// cells in the button face with a raised edge, text on one line from 2 pixels
// inside the cell's corner and cut at its edges, and the highlight rules of
// the current cell and the selected range.
#include <QStyledItemDelegate>
#include <functional>

class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // currentCell gives the grid's current cell, which the view itself does
    // not have while it lacks the focus.
    StringGridDelegate(std::function<QModelIndex()> currentCell, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QModelIndex()> currentCell_;
};
