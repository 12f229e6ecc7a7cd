#pragma once
// A legal constant that changes on a date (a tariff, a VAT rate, an interest
// regime) is a row in a small table of (first day, value), read by one lookup.
// A later change of the law is then one more row.

#include <QDate>
#include <QList>
#include <optional>
#include <utility>

template <typename T>
class DatedRule {
public:
    struct Row {
        QDate from; // first day the value applies; an invalid date = since always
        T value;
    };

    DatedRule(std::initializer_list<Row> rows)
        : m_rows(rows)
    {
    }

    // The value of the newest row whose first day is on or before `date`;
    // nullopt when `date` lies before every row.
    std::optional<T> at(const QDate& date) const
    {
        const Row* best = nullptr;
        for (const Row& r : m_rows) {
            if (r.from.isValid() && r.from > date)
                continue;
            if (!best || (r.from.isValid() && (!best->from.isValid() || r.from > best->from)))
                best = &r;
        }
        if (!best)
            return std::nullopt;
        return best->value;
    }

    // The value, or `fallback` before every row.
    T valueAt(const QDate& date, const T& fallback) const { return at(date).value_or(fallback); }

    const QList<Row>& rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};
