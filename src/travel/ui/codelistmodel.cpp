#include "travel/ui/codelistmodel.h"

#include <QFont>

CodeListModel::CodeListModel(const QStringList& headers, bool numbered, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
    , m_numbered(numbered)
{
}

void CodeListModel::setRows(const QList<QStringList>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int CodeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CodeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size()) + (m_numbered ? 1 : 0);
}

QVariant CodeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int column = index.column() - (m_numbered ? 1 : 0);
    if (role == Qt::DisplayRole) {
        if (column < 0)
            return index.row() + 1;
        return m_rows[index.row()].value(column);
    }
    if (role == Qt::TextAlignmentRole && column < 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CodeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const int column = section - (m_numbered ? 1 : 0);
    if (role == Qt::DisplayRole)
        return column >= 0 ? m_headers.value(column) : QString();
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}
