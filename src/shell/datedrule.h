#pragma once
// A legal constant that changes on a date (a tariff, a VAT rate, an interest
// regime) is a row in a small table of (first day, value), read by one lookup.
// A later change of the law is then one more row.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

template <typename T>
class DatedRule {
public:
    struct Row {
        QDate from; // first day the value applies; an invalid date = since always
        T value;
        const char* law = nullptr;  // the regulation the row follows, shown on "Právní stav"
        const char* mark = nullptr; // how sure the row is: VERIFIED, SECONDARY or UNVERIFIED
    };

    DatedRule(std::initializer_list<Row> rows)
        : m_rows(rows)
    {
    }

    // The value of the newest row whose first day is on or before `date`;
    // nullopt when `date` lies before every row.
    std::optional<T> at(const QDate& date) const
    {
        if (const Row* r = rowAt(date))
            return r->value;
        return std::nullopt;
    }

    // The row whose value applies on `date`; nullptr before every row.
    const Row* rowAt(const QDate& date) const
    {
        const Row* best = nullptr;
        for (const Row& r : m_rows) {
            if (r.from.isValid() && r.from > date)
                continue;
            if (!best || (r.from.isValid() && (!best->from.isValid() || r.from > best->from)))
                best = &r;
        }
        return best;
    }

    // The value, or `fallback` before every row.
    T valueAt(const QDate& date, const T& fallback) const { return at(date).value_or(fallback); }

    const QList<Row>& rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};

// A dated table as the page "Právní stav" and `tolarius-cli law` list it:
// the rule's name and each row's first day, value, law and mark as text.
struct LawTableRow {
    QDate from; // invalid: since always
    QString value;
    QString law;
    QString mark;
};

struct LawTable {
    QString rule;
    QList<LawTableRow> rows;
};

template <typename T>
LawTable describeRule(const QString& name, const DatedRule<T>& rule, const std::function<QString(const T&)>& valueText)
{
    LawTable table{name, {}};
    for (const auto& r : rule.rows())
        table.rows.append({r.from, valueText(r.value), QString::fromUtf8(r.law ? r.law : ""),
                           QString::fromUtf8(r.mark ? r.mark : "")});
    return table;
}
