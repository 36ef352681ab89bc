#pragma once
// The texts of a string grid, addressed (column, row) like the grid itself.
// Holding them in a model lets Qt's item-view accessibility read every cell
// to a screen reader; the header cells (the fixed first columns and rows)
// also serve as the row and column headers of the data cells.
#include <QAbstractTableModel>
#include <QStringList>

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StringGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Keeps the texts of the cells that remain.
    void Resize(int columns, int rows);
    void SetFixed(int fixedColumns, int fixedRows);
    int FixedColumns() const { return fixedColumns_; }
    int FixedRows() const { return fixedRows_; }
    bool IsFixed(const QModelIndex& index) const;

    QString Text(int column, int row) const;
    // Tells the views about this one cell only.
    void SetText(int column, int row, const QString& text);

private:
    int columns_ = 0;
    int rows_ = 0;
    int fixedColumns_ = 0;
    int fixedRows_ = 0;
    QStringList texts_;
};
