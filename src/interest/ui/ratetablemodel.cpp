/*
 * Feeds the rate grid from its own copy of a RateTable. setTable replaces that copy inside a model
 * reset, and rowCount falls back to kDesignRows blank rows when the table has none. data maps each
 * view row to the table's rows, which are counted from one. The last column shows the row's mark
 * in words, in dark red and with a tooltip when the row needs notice; the other columns show the
 * table's cells, right aligned after the date column.
 */
#include "interest/ui/ratetablemodel.h"

#include "shell/lawmarks.h"

#include <QBrush>
#include <QFont>

RateTableModel::RateTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void RateTableModel::setTable(const interest::RateTable& table)
{
    // The reset brackets the copy so that attached views drop what they held of the old rows and
    // ask rowCount again.
    beginResetModel();
    m_table = table;
    endResetModel();
}

int RateTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // A table with no rows shows 80 (kDesignRows) blank rows instead of an empty grid.
    return m_table.rowCount() > 0 ? m_table.rowCount() : kDesignRows;
}

int RateTableModel::columnCount(const QModelIndex& parent) const
{
    // One column more than the table has, for the mark at kMarkColumn.
    return parent.isValid() ? 0 : interest::RateTable::ColumnCount + 1;
}

QVariant RateTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Table rows are numbered from one, so view row 0 reads table row 1.
    const int row = index.row() + 1;
    if (index.column() == kMarkColumn) {
        const QString mark = m_table.mark(row);
        if (role == Qt::DisplayRole)
            return mark.isEmpty() ? QString() : lawmarks::markText(mark);
        if (role == Qt::ForegroundRole && m_table.rowNeedsNotice(row))
            return QBrush(Qt::darkRed);
        if (role == Qt::ToolTipRole && m_table.rowNeedsNotice(row))
            return QString::fromUtf8("Tuto sazbu nepotvrdilo žádné oznámení ČNB; ověřte ji tlačítkem "
                                     "„Aktualizovat z ČNB“.");
        return {};
    }
    if (role == Qt::DisplayRole)
        return m_table.cell(row, index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant RateTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case 0:
            return QStringLiteral("Datum");
        case 1:
            return QStringLiteral("2T repo (%)");
        case 2:
            return QString::fromUtf8("diskontní sazba (%)");
        case 3:
            return QString::fromUtf8("označení");
        default:
            return {};
        }
    }
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}
