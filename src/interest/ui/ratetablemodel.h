#pragma once
// The central bank's rates as the "Sazby ČNB" sub-page shows them (the grid
// `grd2TRepo`): the three headers and the cells as read, read only, and a
// fourth column with each row's mark (a rate no announcement confirms, a row
// taken from the bank), in Czech words. Before the
// table is loaded, or when the file could not be read, the grid shows its
// empty design rows.

#include "interest/ratetable.h"

#include <QAbstractTableModel>

class RateTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RateTableModel(QObject* parent = nullptr);

    // Shows `table`; an empty table shows the empty design rows.
    void setTable(const interest::RateTable& table);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The table's three columns and the mark.
    int columnCount(const QModelIndex& parent = {}) const override;
    static constexpr int kMarkColumn = interest::RateTable::ColumnCount;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Data rows shown while no table is loaded.
    static constexpr int kDesignRows = 80;

private:
    interest::RateTable m_table;
};
