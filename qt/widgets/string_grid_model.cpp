/*
 * Keeps the cell texts in one flat list, row after row, and serves them to Qt's views as a table.
 * Both data and headerData read through Text, so a header label is simply the text in the last
 * fixed row or column. Resize rebuilds the list inside a model reset, whereas SetFixed leaves the
 * texts alone and only changes which cells count as fixed.
 */
#include "string_grid_model.h"

#include "exceptions.h"

using namespace lab5;

StringGridModel::StringGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Text(index.column(), index.row());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return fixedRows_ > 0 ? Text(section, fixedRows_ - 1) : QVariant();
    return fixedColumns_ > 0 ? Text(fixedColumns_ - 1, section) : QVariant();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (IsFixed(index))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool StringGridModel::IsFixed(const QModelIndex& index) const
{
    return index.column() < fixedColumns_ || index.row() < fixedRows_;
}

void StringGridModel::Resize(int columns, int rows)
{
    // The texts are gathered while columns_ still has its old value, because Text finds a cell by
    // it; a cell that did not exist before comes back empty.
    QStringList texts;
    texts.reserve(columns * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            texts.append(Text(column, row));
    beginResetModel();
    columns_ = columns;
    rows_ = rows;
    texts_ = texts;
    endResetModel();
}

void StringGridModel::SetFixed(int fixedColumns, int fixedRows)
{
    fixedColumns_ = fixedColumns;
    fixedRows_ = fixedRows;
    // A grid without rows or columns has no corner cells to name in the signal.
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

QString StringGridModel::Text(int column, int row) const
{
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return {};
    // In a grid of 6 columns, column 2 of row 3 is entry 3 * 6 + 2 = 20.
    return texts_[row * columns_ + column];
}

void StringGridModel::SetText(int column, int row, const QString& text)
{
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw Exception("Grid index out of range");
    texts_[row * columns_ + column] = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}
