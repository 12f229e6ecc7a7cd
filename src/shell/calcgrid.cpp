#include "shell/calcgrid.h"

#include "shell/czech.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Date keys of the cells: the day number, a key below every day for a cell
// that is not a date (such rows sort first), and one for "not read yet".
constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();
constexpr qint64 kUnread = std::numeric_limits<qint64>::max();

constexpr int kNoRenumber = INT_MAX;

} // namespace

// ---- exact sums -------------------------------------------------------------

// Bit 0 of the integer is 2^-1074, the smallest double; 34 limbs hold the
// largest double with room for 2^64 additions of it and the sign.
void CalcGrid::ExactSum::accumulate(double value, bool negate)
{
    if (value == 0 || !std::isfinite(value))
        return;
    if (value < 0) {
        value = -value;
        negate = !negate;
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    quint64 mantissa = quint64(std::ldexp(fraction, 53));
    int shift = exponent - 53 + 1074;
    if (shift < 0) { // a subnormal: its low bits are zeros
        mantissa >>= -shift;
        shift = 0;
    }
    const int limb = shift / 64;
    const int bit = shift % 64;
    quint64 parts[2] = {mantissa << bit, bit ? mantissa >> (64 - bit) : 0};
    bool carry = false;
    for (int i = limb; i < kLimbs; ++i) {
        const quint64 part = i - limb < 2 ? parts[i - limb] : 0;
        if (!carry && part == 0 && i - limb >= 2)
            break;
        quint64& l = m_limbs[size_t(i)];
        if (!negate) {
            const quint64 sum = l + part;
            const bool c1 = sum < l;
            const quint64 total = sum + (carry ? 1 : 0);
            carry = c1 || total < sum;
            l = total;
        } else {
            const quint64 diff = l - part;
            const bool b1 = l < part;
            const quint64 total = diff - (carry ? 1 : 0);
            carry = b1 || (carry && diff == 0);
            l = total;
        }
    }
}

double CalcGrid::ExactSum::value() const
{
    std::array<quint64, kLimbs> m = m_limbs;
    const bool negative = m[kLimbs - 1] >> 63;
    if (negative) { // two's complement: invert and add one
        bool carry = true;
        for (quint64& l : m) {
            l = ~l + (carry ? 1 : 0);
            carry = carry && l == 0;
        }
    }
    int top = kLimbs - 1;
    while (top >= 0 && m[size_t(top)] == 0)
        --top;
    if (top < 0)
        return 0;
    const int high = top * 64 + 63 - std::countl_zero(m[size_t(top)]); // highest set bit
    double result = 0;
    if (high < 64) {
        result = std::ldexp(double(m[0]), -1074);
    } else {
        // The 64 bits from the highest down; any lower bit set is folded into
        // the last one so that the conversion rounds as the whole would.
        const int low = high - 63;
        const int limb = low / 64;
        const int bit = low % 64;
        quint64 bits = m[size_t(limb)] >> bit;
        if (bit)
            bits |= m[size_t(limb) + 1] << (64 - bit);
        bool sticky = bit && (m[size_t(limb)] & ((quint64(1) << bit) - 1));
        for (int i = 0; i < limb && !sticky; ++i)
            sticky = m[size_t(i)] != 0;
        result = std::ldexp(double(bits | (sticky ? 1 : 0)), low - 1074);
    }
    return negative ? -result : result;
}

// ---- the grid ---------------------------------------------------------------

CalcGrid::CalcGrid(Layout layout, QObject* parent)
    : QAbstractTableModel(parent)
    , m_layout(std::move(layout))
    , m_columns(int(m_layout.headers.size()) + 1 + m_layout.hiddenColumns)
    , m_summed(m_layout.summed)
    , m_sums(size_t(m_columns))
    , m_renumberFrom(kNoRenumber)
{
    for (int col : m_layout.amounts)
        markValued(col);
    for (int col : m_layout.summed)
        markValued(col);
}

void CalcGrid::markValued(int col)
{
    if (col < 0 || holdsValues(col))
        return;
    if (m_valued.size() <= size_t(col))
        m_valued.resize(size_t(col) + 1, false);
    m_valued[size_t(col)] = true;
    if (m_sums.size() <= size_t(col))
        m_sums.resize(size_t(col) + 1);
    // Rows written before the column held values are read now, once.
    for (Row& row : m_rows) {
        if (col >= row.cells.size())
            continue;
        const double value = cellValue(row.cells.at(col));
        row.values[col] = value;
        countValue(col, value, 1);
    }
}

double CalcGrid::cellValue(const QString& text)
{
    const cz::NumberReading reading = cz::readNumber(text);
    if (reading.value)
        return *reading.value;
    if (text.trimmed().isEmpty())
        return 0;
    return reading.fault == cz::NumberFault::OutOfRange ? std::numeric_limits<double>::infinity()
                                                        : std::numeric_limits<double>::quiet_NaN();
}

void CalcGrid::countValue(int col, double value, int step)
{
    const size_t c = size_t(col);
    if (m_sums.size() <= c)
        m_sums.resize(c + 1);
    if (std::isfinite(value)) {
        if (step > 0)
            m_sums[c].add(value);
        else
            m_sums[c].subtract(value);
        return;
    }
    std::vector<int>& count = std::isnan(value) ? m_notNumbers : m_tooLarge;
    if (count.size() <= c)
        count.resize(c + 1, 0);
    count[c] += step;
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
    // Column 0 is the row's number: it follows the row's place, so that a
    // row coming or going in the middle leaves the other rows' cells alone.
    if (col == 0)
        return QString::number(row);
    const QStringList& cells = m_rows.at(row - 1).cells;
    return col < cells.size() ? cells.at(col) : QString();
}

void CalcGrid::writeCell(Row& row, int col, const QString& text)
{
    while (row.cells.size() <= col) {
        row.cells.append(QString());
        row.values.append(0);
    }
    if (size_t(col) >= m_sums.size())
        m_sums.resize(size_t(col) + 1);
    if (holdsValues(col)) {
        const double value = cellValue(text);
        countValue(col, row.values.at(col), -1);
        countValue(col, value, 1);
        row.values[col] = value;
    }
    row.cells[col] = text;
    if (size_t(col) < row.dates.size())
        row.dates[size_t(col)] = kUnread;
}

void CalcGrid::forgetRowValues(const Row& row)
{
    for (int c = 0; c < row.values.size(); ++c)
        countValue(c, row.values.at(c), -1);
}

void CalcGrid::setCell(int row, int col, const QString& text)
{
    if (row < 1 || row > m_rows.size() || col < 0)
        return;
    if (col >= m_columns) {
        beginInsertColumns({}, m_columns, col);
        m_columns = col + 1;
        endInsertColumns();
    }
    writeCell(m_rows[row - 1], col, text);
    if (col == m_orderedColumn)
        m_orderedRows = std::min(m_orderedRows, row - 1);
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
        m_rows.append(Row{QStringList(m_columns, QString()), {}, {}, QList<double>(m_columns, 0.0), {}});
        endInsertRows();
        m_renumberFrom = std::min(m_renumberFrom, at + 1);
    } else {
        m_rows[0].sourceNote.clear();
        m_renumberFrom = 1;
    }
    return std::clamp(m_rowCounter, 1, int(m_rows.size()));
}

void CalcGrid::finishAdd()
{
    refresh();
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
    forgetRowValues(m_rows.at(row - 1));
    m_rows.removeAt(row - 1);
    endRemoveRows();
    if (m_orderedRows >= row)
        --m_orderedRows; // taking a row away keeps the others in order
    m_renumberFrom = std::min(m_renumberFrom, row);
    refresh();
    if (m_rowCounter > 1)
        --m_rowCounter;
    return true;
}

void CalcGrid::sortRows(const std::function<bool(const QStringList&, const QStringList&)>& less)
{
    emit layoutAboutToBeChanged();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) { return less(a.cells, b.cells); });
    emit layoutChanged();
    m_orderedRows = 0;
    m_renumberFrom = 1;
    refresh();
}

qint64 CalcGrid::dateKey(const Row& row, int col) const
{
    if (row.dates.size() <= size_t(col))
        row.dates.resize(size_t(col) + 1, kUnread);
    qint64& key = row.dates[size_t(col)];
    if (key == kUnread) {
        const auto date = col < row.cells.size() ? cz::tryParseDate(row.cells.at(col)) : std::nullopt;
        key = date ? date->toJulianDay() : kNoDate;
    }
    return key;
}

QDate CalcGrid::dateAt(int row, int col) const
{
    if (row < 1 || row > m_rows.size() || col < 0)
        return {};
    const qint64 key = dateKey(m_rows.at(row - 1), col);
    return key == kNoDate ? QDate() : QDate::fromJulianDay(key);
}

void CalcGrid::setDateCell(int row, int col, const QString& text, const QDate& date)
{
    setCell(row, col, text);
    if (row < 1 || row > m_rows.size() || col < 0)
        return;
    std::vector<qint64>& dates = m_rows[row - 1].dates;
    if (dates.size() <= size_t(col))
        dates.resize(size_t(col) + 1, kUnread);
    dates[size_t(col)] = date.isValid() ? date.toJulianDay() : kNoDate;
}

void CalcGrid::keepDateOrder(int row, int col)
{
    if (row < 1 || row > m_rows.size() || col < 0)
        return;
    const int last = int(m_rows.size());
    auto before = [&](const Row& a, const Row& b) { return dateKey(a, col) < dateKey(b, col); };
    if (m_orderedColumn != col) {
        m_orderedColumn = col;
        m_orderedRows = 0;
    }
    bool othersInOrder = row == last;
    for (int r = std::max(m_orderedRows, 1); othersInOrder && r + 1 < last; ++r)
        othersInOrder = !before(m_rows.at(r), m_rows.at(r - 1));
    m_orderedRows = last;
    if (!othersInOrder) {
        emit layoutAboutToBeChanged();
        std::stable_sort(m_rows.begin(), m_rows.end(), before);
        emit layoutChanged();
        m_renumberFrom = 1;
        refresh();
        return;
    }
    // After every earlier row with the same date, as a stable sort puts it.
    const auto place = std::upper_bound(m_rows.begin(), m_rows.end() - 1, m_rows.last(), before);
    const int to = int(place - m_rows.begin());
    if (to == last - 1)
        return;
    beginMoveRows({}, last - 1, last - 1, {}, to);
    m_rows.move(last - 1, to);
    endMoveRows();
    m_renumberFrom = std::min(m_renumberFrom, to + 1);
    refresh();
}

void CalcGrid::clear()
{
    beginResetModel();
    m_rows.clear();
    m_columns = int(m_layout.headers.size()) + 1 + m_layout.hiddenColumns;
    m_summed = m_layout.summed;
    m_sums.assign(size_t(m_columns), ExactSum());
    m_notNumbers.clear();
    m_tooLarge.clear();
    m_rowCounter = 1;
    m_renumberFrom = kNoRenumber;
    m_orderedRows = 0;
    endResetModel();
    emit sumsChanged();
}

void CalcGrid::setSummedColumns(const QList<int>& columns)
{
    for (int col : columns)
        markValued(col);
    m_summed = columns;
    emit sumsChanged();
}

CalcGrid::SumFault CalcGrid::sumFault(int col) const
{
    if (col <= 0)
        return SumFault::None;
    const size_t c = size_t(col);
    if (c < m_notNumbers.size() && m_notNumbers[c] > 0)
        return SumFault::NotANumber;
    if (c < m_tooLarge.size() && m_tooLarge[c] > 0)
        return SumFault::TooLarge;
    const double value = c < m_sums.size() ? m_sums[c].value() : 0.0;
    // The sum row shows two decimals of a 15-digit form: beyond the largest
    // number the haléře would no longer be exact.
    return std::abs(value) > cz::kLargestNumber ? SumFault::TooLarge : SumFault::None;
}

QString CalcGrid::sumRefusal(int col) const
{
    const QString column = header(col).isEmpty() ? QString::number(col) : header(col);
    switch (sumFault(col)) {
    case SumFault::None:
        return QString();
    case SumFault::TooLarge:
        return QStringLiteral("Součet sloupce „%1“ je příliš velké číslo: program počítá přesně jen s čísly do "
                              "9 999 999 999 999,99.")
            .arg(column);
    case SumFault::NotANumber:
        break;
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows.at(r);
        if (col < row.values.size() && std::isnan(row.values.at(col))) {
            QString text = row.cells.at(col);
            if (text.size() > 40)
                text = text.left(40) + QStringLiteral("…");
            return QStringLiteral("Sloupec „%1“ nelze sečíst: v řádku %2 není číslo, ale „%3“.")
                .arg(column)
                .arg(r + 1)
                .arg(text);
        }
    }
    return QStringLiteral("Sloupec „%1“ nelze sečíst.").arg(column);
}

double CalcGrid::sum(int col) const
{
    if (col == 0) {
        const double n = double(m_rows.size());
        return n * (n + 1) / 2;
    }
    if (sumFault(col) != SumFault::None)
        return std::numeric_limits<double>::quiet_NaN();
    return col >= 0 && size_t(col) < m_sums.size() ? m_sums[size_t(col)].value() : 0.0;
}

QString CalcGrid::sumText(int col) const
{
    if (!isSummed(col))
        return QString();
    switch (sumFault(col)) {
    case SumFault::NotANumber:
        return QStringLiteral("nelze sečíst");
    case SumFault::TooLarge:
        return QStringLiteral("příliš velké");
    case SumFault::None:
        break;
    }
    return cz::formatSum(sum(col));
}

QString CalcGrid::sumDisplayText(int col) const
{
    if (!isSummed(col) || sumFault(col) != SumFault::None)
        return sumText(col);
    return cz::formatAmount(sum(col));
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

QString CalcGrid::rowSourceNote(int row) const
{
    if (row < 1 || row > m_rows.size())
        return {};
    return m_rows.at(row - 1).sourceNote;
}

void CalcGrid::setRowSourceNote(int row, const QString& note)
{
    if (row < 1 || row > m_rows.size() || m_rows[row - 1].sourceNote == note)
        return;
    m_rows[row - 1].sourceNote = note;
    emit dataChanged(index(row - 1, 0), index(row - 1, m_columns - 1), {Qt::ToolTipRole});
}

QList<int> CalcGrid::rowsWithSourceNotes() const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r)
        if (!m_rows.at(r).sourceNote.isEmpty())
            rows.append(r + 1);
    return rows;
}

// The numbers of the rows from the first one that came, went or moved
// changed; views hear of those only.
void CalcGrid::renumberFrom(int row)
{
    const int count = int(m_rows.size());
    if (row > count)
        return;
    row = std::max(row, 1);
    emit dataChanged(index(row - 1, 0), index(count - 1, 0));
}

void CalcGrid::refresh()
{
    renumberFrom(m_renumberFrom);
    m_renumberFrom = kNoRenumber;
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
    if (role == Qt::ToolTipRole) {
        const QString& note = m_rows.at(index.row()).sourceNote;
        const QString text = displayText(index.row() + 1, index.column());
        if (note.isEmpty())
            return text;
        return text.isEmpty() ? note : text + QLatin1Char('\n') + note;
    }
    if (role == Qt::DisplayRole)
        return displayText(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return int(alignment(index.column()));
    return {};
}

QString CalcGrid::shownText(int row, int col) const
{
    for (const auto& [shown, read] : m_layout.shownFrom) {
        if (shown == col) {
            QString text = cell(row, read);
            if (!text.isEmpty())
                return text;
        }
    }
    return cell(row, col);
}

QString CalcGrid::displayText(int row, int col) const
{
    const QString text = shownText(row, col);
    if (!isAmount(col) || !holdsValues(col) || row < 1 || row > m_rows.size() || text.trimmed().isEmpty())
        return text;
    const Row& r = m_rows.at(row - 1);
    // Only the cell's own text has the value read for it.
    if (col >= r.values.size() || text != r.cells.at(col))
        return text;
    const double value = r.values.at(col);
    return std::isfinite(value) ? cz::formatAmount(value) : text;
}

Qt::Alignment CalcGrid::alignment(int col) const
{
    if (col == 0)
        return Qt::AlignCenter;
    return (isAmount(col) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant CalcGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return header(section);
    return section + 1;
}
