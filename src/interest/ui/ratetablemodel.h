#pragma once
// The central bank's rates as the "Sazby ČNB" sub-page shows them (the grid
// `grd2TRepo`): the three headers and the cells as read, read only. Before the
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
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Data rows shown while no table is loaded.
    static constexpr int kDesignRows = 80;

private:
    interest::RateTable m_table;
};
