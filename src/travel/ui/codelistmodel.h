#pragma once
// A read-only table of code-list rows for the sub-page "Číselníky": the
// vehicles (with a column of row numbers in front), the basic rates and the
// fuel prices. Cells are shown as read; nothing is edited in place.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class CodeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `numbered`: column 0 holds the row numbers 1, 2, …, and the headers
    // name the columns after it.
    CodeListModel(const QStringList& headers, bool numbered, QObject* parent = nullptr);

    void setRows(const QList<QStringList>& rows);
    const QList<QStringList>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    bool m_numbered;
    QList<QStringList> m_rows;
};
