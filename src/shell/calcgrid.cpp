#include "shell/calcgrid.h"

#include "shell/czech.h"

#include <algorithm>

CalcGrid::CalcGrid(Layout layout, QObject* parent)
    : QAbstractTableModel(parent)
    , m_layout(std::move(layout))
    , m_columns(int(m_layout.headers.size()) + 1 + m_layout.hiddenColumns)
    , m_summed(m_layout.summed)
{
}

QString CalcGrid::header(int col) const
{
    if (col < 1 || col > m_layout.headers.size())
        return QString();
    return m_layout.headers.at(col - 1);
}

QString CalcGrid::cell(int row, int col) const
{
    if (row < 1 || row > m_rows.size() || col < 0)
        return QString();
    const QStringList& cells = m_rows.at(row - 1).cells;
    return col < cells.size() ? cells.at(col) : QString();
}

void CalcGrid::setCell(int row, int col, const QString& text)
{
    if (row < 1 || row > m_rows.size() || col < 0)
        return;
    QStringList& cells = m_rows[row - 1].cells;
    while (cells.size() <= col)
        cells.append(QString());
    if (col >= m_columns) {
        beginInsertColumns({}, m_columns, col);
        m_columns = col + 1;
        endInsertColumns();
    }
    cells[col] = text;
    const QModelIndex i = index(row - 1, col);
    emit dataChanged(i, i);
    if (isSummed(col))
        emit sumsChanged();
}

QStringList CalcGrid::rowCells(int row) const
{
    QStringList out;
    for (int c = 0; c < m_columns; ++c)
        out << cell(row, c);
    return out;
}

int CalcGrid::placeRow()
{
    const bool reuse = m_rows.size() == 1 && cell(1, 1).isEmpty();
    if (!reuse) {
        const int at = int(m_rows.size());
        beginInsertRows({}, at, at);
        m_rows.append(Row{QStringList(m_columns, QString()), {}});
        endInsertRows();
    }
    return std::clamp(m_rowCounter, 1, int(m_rows.size()));
}

void CalcGrid::finishAdd()
{
    // Rows above the one written keep their numbers: numbering them again
    // would make adding n rows (opening a document) cost n² steps.
    renumber(std::clamp(m_rowCounter, 1, std::max(1, int(m_rows.size()))));
    emit sumsChanged();
    ++m_rowCounter;
}

int CalcGrid::addRow(const QStringList& cells)
{
    const int row = placeRow();
    for (int i = 0; i < cells.size(); ++i)
        setCell(row, i + 1, cells.at(i));
    finishAdd();
    return row;
}

bool CalcGrid::deleteRow(int row)
{
    if (row < 1 || row > m_rows.size())
        return false;
    beginRemoveRows({}, row - 1, row - 1);
    m_rows.removeAt(row - 1);
    endRemoveRows();
    refresh();
    if (m_rowCounter > 1)
        --m_rowCounter;
    return true;
}

void CalcGrid::sortRows(const std::function<bool(const QStringList&, const QStringList&)>& less)
{
    emit layoutAboutToBeChanged();
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const Row& a, const Row& b) { return less(a.cells, b.cells); });
    emit layoutChanged();
    refresh();
}

void CalcGrid::clear()
{
    beginResetModel();
    m_rows.clear();
    m_columns = int(m_layout.headers.size()) + 1 + m_layout.hiddenColumns;
    m_summed = m_layout.summed;
    m_rowCounter = 1;
    endResetModel();
    emit sumsChanged();
}

void CalcGrid::setSummedColumns(const QList<int>& columns)
{
    m_summed = columns;
    emit sumsChanged();
}

double CalcGrid::sum(int col) const
{
    double total = 0;
    for (int r = 1; r <= m_rows.size(); ++r)
        total += cz::numberOrZero(cell(r, col));
    return total;
}

QString CalcGrid::sumText(int col) const
{
    return isSummed(col) ? cz::formatSum(sum(col)) : QString();
}

QVariant CalcGrid::rowTag(int row) const
{
    if (row < 1 || row > m_rows.size())
        return {};
    return m_rows.at(row - 1).tag;
}

void CalcGrid::setRowTag(int row, const QVariant& tag)
{
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1].tag = tag;
}

void CalcGrid::renumber(int from)
{
    for (int r = std::max(from, 1); r <= m_rows.size(); ++r) {
        QStringList& cells = m_rows[r - 1].cells;
        if (cells.isEmpty())
            cells.append(QString());
        cells[0] = QString::number(r);
    }
    if (from <= m_rows.size())
        emit dataChanged(index(std::max(from, 1) - 1, 0), index(int(m_rows.size()) - 1, 0));
}

void CalcGrid::refresh()
{
    renumber();
    emit sumsChanged();
}

int CalcGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CalcGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CalcGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return cell(index.row() + 1, index.column());
    return {};
}

QVariant CalcGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return header(section);
    return section + 1;
}
