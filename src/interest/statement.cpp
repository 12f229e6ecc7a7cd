#include "interest/statement.h"

#include "interest/interestmath.h"
#include "interest/statutoryrules.h"
#include "shell/czech.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace interest {

namespace {

const QString kDenni = QStringLiteral("denní");
const QString kJistina = QStringLiteral("jistina");
// The rules as memo lines, made once: a long statement writes them by the
// thousand.
const QString kClaimRuleLine = QLatin1String(kClaimRule);
const QString kPaymentRuleLine = QLatin1String(kPaymentRule);

QString cellOf(const QStringList& row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

QString amount(double value)
{
    return cz::formatAmount(value);
}

// A payment row as the run sees it. The claim it points to is worked out once
// ("1", "2" … or "Nestanoveno"); its date is read the first time a claim asks
// for it, so that a date that does not convert fails exactly where the run
// reads it.
struct Payment {
    static constexpr int kAnyClaim = -1;
    static constexpr int kNoClaim = -2;

    QString amountText;
    QString dateText;
    int target = kNoClaim;
    std::optional<QDate> date;
    bool dateRead = false;
    PaymentSettlement state;

    explicit Payment(const QStringList& cells)
        : amountText(cellOf(cells, 1))
        , dateText(cellOf(cells, 2))
    {
        const QString claim = cellOf(cells, 3);
        if (claim == QLatin1String(kUnassigned)) {
            target = kAnyClaim;
        } else {
            bool ok = false;
            const int n = claim.toInt(&ok);
            if (ok && n > 0 && QString::number(n) == claim)
                target = n;
        }
    }

    bool belongsTo(int claim) const { return target == kAnyClaim || target == claim; }

    QDate paidOn()
    {
        if (!dateRead) {
            date = cz::tryParseDate(dateText);
            dateRead = true;
        }
        if (!date)
            throw cz::ConversionError(cz::notADateMessage(dateText));
        return *date;
    }
};

// Which payments a claim's account looks at, so that no claim walks every
// payment. A claim takes, in row order, its own payments and those that name
// no claim. Its own ones are handed out all (each claim walks only its own);
// of the shared ones only those it could still take: not used yet and not
// after the claim's end, or once it takes no more (a paid-off statutory
// claim), none. A payment whose date does not convert is handed out always,
// so the run stops at it as it would by walking every row.
class PaymentIndex {
public:
    explicit PaymentIndex(QList<Payment>& payments)
        : m_payments(payments)
    {
        for (int i = 0; i < payments.size(); ++i) {
            Payment& pay = payments[i];
            if (pay.target > 0) {
                m_own[pay.target].append(i);
            } else if (pay.target == Payment::kAnyClaim) {
                pay.date = cz::tryParseDate(pay.dateText);
                pay.dateRead = true;
                m_shared.append(i);
            }
        }
        m_leaves = 1;
        while (m_leaves < m_shared.size())
            m_leaves *= 2;
        m_tree.assign(size_t(2 * m_leaves), kGone);
        for (int k = 0; k < m_shared.size(); ++k) {
            const Payment& pay = payments.at(m_shared.at(k));
            m_tree[size_t(m_leaves + k)] = pay.date ? pay.date->toJulianDay() : kUnreadable;
        }
        for (int n = m_leaves - 1; n >= 1; --n)
            m_tree[size_t(n)] = std::min(m_tree[size_t(2 * n)], m_tree[size_t(2 * n + 1)]);
    }

    // The next payment after index `after` (-1: from the first) for claim
    // `claim` ending on `end`; -1 when none is left.
    int next(int claim, int after, const QDate& end, bool takesMore)
    {
        int own = -1;
        const auto mine = m_own.constFind(claim);
        if (mine != m_own.constEnd()) {
            const auto it = std::upper_bound(mine->cbegin(), mine->cend(), after);
            if (it != mine->cend())
                own = *it;
        }
        const qint64 limit = takesMore ? end.toJulianDay() : kUnreadable;
        const int from = int(std::upper_bound(m_shared.cbegin(), m_shared.cend(), after) - m_shared.cbegin());
        int shared = -1;
        for (int k = firstAtMost(1, 0, m_leaves - 1, from, limit); k >= 0;
             k = firstAtMost(1, 0, m_leaves - 1, k, limit)) {
            if (!m_payments.at(m_shared.at(k)).state.used) {
                shared = m_shared.at(k);
                break;
            }
            remove(k); // a used payment stays used: no claim takes it again
        }
        if (own < 0 || shared < 0)
            return std::max(own, shared);
        return std::min(own, shared);
    }

private:
    static constexpr qint64 kUnreadable = std::numeric_limits<qint64>::min();
    static constexpr qint64 kGone = std::numeric_limits<qint64>::max();

    // The first shared position at or after `from` whose key is at most
    // `limit`, within the subtree `node` covering positions lo … hi.
    int firstAtMost(int node, int lo, int hi, int from, qint64 limit) const
    {
        if (hi < from || m_tree[size_t(node)] > limit)
            return -1;
        if (lo == hi)
            return lo;
        const int mid = (lo + hi) / 2;
        const int left = firstAtMost(2 * node, lo, mid, from, limit);
        return left >= 0 ? left : firstAtMost(2 * node + 1, mid + 1, hi, from, limit);
    }

    void remove(int position)
    {
        int n = m_leaves + position;
        m_tree[size_t(n)] = kGone;
        for (n /= 2; n >= 1; n /= 2)
            m_tree[size_t(n)] = std::min(m_tree[size_t(2 * n)], m_tree[size_t(2 * n + 1)]);
    }

    QList<Payment>& m_payments;
    QHash<int, QList<int>> m_own;  // claim number -> its payments, in row order
    QList<int> m_shared;           // payments that name no claim, in row order
    int m_leaves = 1;
    std::vector<qint64> m_tree;    // least date key under each node (min-tree over m_shared)
};

// One claim's account, in the short form (no payments) or the full form.
class ClaimAccount {
public:
    ClaimAccount(int number, const QStringList& cells, const RateTable& rates, StatementResult& out)
        : m_number(number)
        , m_cells(cells)
        , m_rates(rates)
        , m_out(out)
        , m_group(classifyClaim(cellOf(cells, 5), cellOf(cells, 9)))
        , m_feeRow(cellOf(cells, 5) == QLatin1String(kFeeRateText))
        , m_maintenance(m_group == ClaimGroup::D && cellOf(cells, 9) == QString::fromUtf8(kMaintenanceMarker))
    {
    }

    void shortForm()
    {
        if (m_group == ClaimGroup::A || m_group == ClaimGroup::B) {
            line(QStringLiteral("Jistina: ") + cell(1));
            line(QStringLiteral("Dnů prodlení: ") + cell(4));
            line(QStringLiteral("Sazba: ") + cell(5));
            line(QStringLiteral("Úrok: ") + cell(6));
            line(QStringLiteral("Dlužná částka: ") + cell(7));
            costsLine();
            line(kClaimRuleLine);
            return;
        }
        line(QStringLiteral("Jistina: ") + cell(1));
        line(QStringLiteral("Dnů prodlení: ") + cell(4));
        line(QStringLiteral("Sazba: ") + cell(5));
        const double principal = cz::toNumber(cell(1));
        const QDate end = cz::toDate(cell(3));
        const QDate due = cz::toDate(cell(2));
        const StatutoryInterest s = m_maintenance
            ? ComputeChildMaintenanceInterest(principal, end, due, due, m_rates)
            : ComputeStatutoryInterest(principal, end, due, m_rates);
        line(QStringLiteral("Úrok: ") + amount(s.interest));
        line(QStringLiteral("Dlužná částka: ") + amount(s.owed));
        setCell(7, amount(s.owed));
        costsLine();
        line(kClaimRuleLine);
        line(QString());
        m_out.memo << s.breakdown;
    }

    void fullForm(QList<Payment>& payments, PaymentIndex& index)
    {
        const bool statutory = m_group == ClaimGroup::C || m_group == ClaimGroup::D;
        m_s = cz::toNumber(cell(1));
        m_q = cz::toDate(cell(2));
        m_due = m_q;
        const QDate r = cz::toDate(cell(3));
        line(QStringLiteral("Jistina: ") + (statutory ? amount(m_s) : cell(1)));

        const auto takesMore = [&] { return !statutory || m_s > 0 || m_u > 0; };
        for (int i = index.next(m_number, -1, r, takesMore()); i >= 0; i = index.next(m_number, i, r, takesMore())) {
            Payment& pay = payments[i];
            if (!pay.belongsTo(m_number))
                continue;
            const QDate t = pay.paidOn();
            if (t > r || pay.state.used)
                continue;
            if (statutory && !(m_s > 0 || m_u > 0))
                continue;
            pay.state.used = true;
            // What an overpaid statutory claim left of this payment is all that
            // remains of it, whichever claim takes it next.
            const bool carried = pay.state.remainder > 0;
            const double x = carried ? pay.state.remainder : cz::toNumber(pay.amountText);
            line(QStringLiteral("Dne ") + pay.dateText + QStringLiteral(" uhrazena částka: ")
                 + (statutory || carried ? amount(x) : pay.amountText));
            // A payment dated before its period's start (before the due date
            // or an earlier payment) reduces the debt as of that start: the
            // period counts no days and the start stays where it was.
            const QDate periodEnd = std::max(t, m_q);
            const int days = int(m_q.daysTo(periodEnd));
            line(QStringLiteral("Dnů prodlení: ") + QString::number(days));
            const double p = days == 0 ? 0.0 : periodInterest(m_q, periodEnd, days);
            line(QStringLiteral("Úrok: ") + amount(p));
            if (m_u != 0)
                line(QStringLiteral("Nesplacený úrok z min.období: ") + amount(m_u));
            apply(x, p, pay.state);
            line(kPaymentRuleLine);
            line(QStringLiteral("Nová jistina: ") + amount(m_s));
            m_q = periodEnd;
        }

        const int days = int(m_q.daysTo(r));
        line(QStringLiteral("Dnů prodlení: ") + QString::number(days));
        const double p = periodInterest(m_q, r, days);
        line(QStringLiteral("Úrok: ") + amount(p));
        if (m_u != 0)
            line(QStringLiteral("Nesplacený úrok z min.období: ") + amount(m_u));
        const double owed = p + m_s + m_u;
        line(QStringLiteral("Dlužná částka: ") + amount(owed));
        setCell(7, amount(owed));
        costsLine();
        if (statutory)
            setCell(6, amount(p + m_u));
        else
            line(kClaimRuleLine);
    }

private:
    QString cell(int column) const { return cellOf(m_cells, column); }
    void line(const QString& text) { m_out.memo << text; }
    void setCell(int column, const QString& text) { m_out.claimCells.append({m_number, column, text}); }

    // The fixed recovery costs stand beside the debt: no payment reduces
    // them here and no interest runs on them.
    void costsLine()
    {
        const QString costs = cell(kRecoveryCostsColumn);
        if (!costs.isEmpty())
            line(QStringLiteral("Náklady spojené s uplatněním pohledávky: ") + costs);
    }

    double rate()
    {
        if (!m_rate)
            m_rate = cz::toNumber(cell(5));
        return *m_rate;
    }

    // The interest of the period from `from` to `to` on the principal left.
    double periodInterest(const QDate& from, const QDate& to, int days)
    {
        switch (m_group) {
        case ClaimGroup::A:
            if (m_feeRow) {
                // A fee row's charge runs on the principal still owed, for
                // every day of the period, without a monthly minimum.
                return m_s * days * lateFeeRuleAt(m_due).perDay;
            }
            // Basis 365 always, unlike the row value of the annual type.
            return days * (rate() / 100 / 365) * m_s;
        case ClaimGroup::B:
            return days * (rate() / 100) * m_s;
        case ClaimGroup::C:
        case ClaimGroup::D:
            // Child maintenance from 2026 splits each period at the end of
            // the delay's first months; earlier delays follow the rule below.
            if (m_maintenance && childMaintenanceRuleOfDelay(m_due).applies())
                return ComputeChildMaintenanceInterest(m_s, to, from, m_due, m_rates, false).interest;
            // Since 1. 7. 2010 the rate of the delay's first day holds for the
            // whole delay. Before, the period's start played the due date, so
            // the regime and the rate followed from where the period began.
            if (!m_fixedRateAsked) {
                m_fixedRate = fixedStatutoryRate(m_due, m_rates);
                m_fixedRateAsked = true;
            }
            if (m_fixedRate)
                return onePeriodInterest(m_s, days, m_fixedRate->value);
            return ComputeStatutoryInterest(m_s, to, from, m_rates, false).interest;
        }
        return 0;
    }

    void apply(double x, double p, PaymentSettlement& state)
    {
        double& s = m_s;
        double& u = m_u;
        double o = 0;
        switch (m_group) {
        case ClaimGroup::A:
        case ClaimGroup::B:
            // Interest first.
            if (u != 0) {
                o = u + p + s - x;
                u = p + u > x ? p + u - x : 0;
            } else if (x >= p) {
                u = 0;
                s = p + s - x;
                o = s;
            } else {
                u = p - x;
                o = p + s - x;
            }
            if (s > 0) {
                if (s > o)
                    s = o;
                line(QStringLiteral("Dlužná částka: ") + amount(o));
            } else {
                line(QStringLiteral("Přeplacená částka: ") + amount(std::fabs(s)));
                s = 0;
                o = 0;
            }
            return;
        case ClaimGroup::C:
            // Principal first.
            if (x < s) {
                s = s - x;
                u = p + u;
                o = s + u;
            } else {
                u = (p + u) - (x - s);
                s = 0;
                o = u;
            }
            break;
        case ClaimGroup::D:
            // Interest first.
            if (u != 0) {
                o = s + p + u - x;
                if (p + u > x) {
                    u = p + u - x;
                } else {
                    u = 0;
                    s = o;
                }
            } else if (x < p) {
                u = p - x;
                o = s + p - x;
            } else {
                u = 0;
                s = s + p - x;
                o = s;
            }
            break;
        }
        if (o < 0) {
            // Paid more than was owed: the rest waits for a later claim.
            state.used = false;
            state.remainder = std::fabs(o);
            if (u < 0)
                u = 0;
            s = 0;
            o = 0;
        }
        line(QStringLiteral("Dlužná částka: ") + amount(o));
    }

    const int m_number;
    const QStringList& m_cells;
    const RateTable& m_rates;
    StatementResult& m_out;
    const ClaimGroup m_group;
    const bool m_feeRow;
    const bool m_maintenance; // child maintenance (statutory, interest first)
    std::optional<double> m_rate;
    double m_s = 0;  // principal
    double m_u = 0;  // unpaid interest carried from earlier periods
    QDate m_q;       // start of the current period
    QDate m_due;     // the claim's due date
    std::optional<RateTable::Rate> m_fixedRate; // the rate of the whole delay, where the law fixes it
    bool m_fixedRateAsked = false;
};

} // namespace

ClaimGroup classifyClaim(const QString& rateCell, const QString& marker)
{
    if (!rateCell.isEmpty())
        return marker == kDenni ? ClaimGroup::B : ClaimGroup::A;
    return marker == kJistina ? ClaimGroup::C : ClaimGroup::D;
}

StatementResult ComputeStatement(const QList<QStringList>& claimRows, const QList<QStringList>& paymentRows,
                                 const RateTable& rates)
{
    StatementResult out;
    QList<Payment> payments;
    payments.reserve(paymentRows.size());
    for (const QStringList& cells : paymentRows)
        payments.append(Payment(cells));

    // One decision for all claims: payments exist when the first payment row
    // holds an amount.
    const QString firstAmount = paymentRows.isEmpty() ? QString() : cellOf(paymentRows.first(), 1);
    const bool withPayments = !firstAmount.isEmpty() && firstAmount != QLatin1String("0,00");

    PaymentIndex index(payments);
    int n = 1;
    QString reason;
    try {
        for (; n <= claimRows.size(); ++n) {
            out.memo << kClaimRuleLine << QStringLiteral("Pohledávka č.") + QString::number(n);
            ClaimAccount account(n, claimRows.at(n - 1), rates, out);
            if (withPayments)
                account.fullForm(payments, index);
            else
                account.shortForm();
        }
    } catch (const cz::ConversionError& e) {
        reason = e.message();
    } catch (const ComputationError& e) {
        reason = e.message();
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    if (n <= claimRows.size()) {
        out.completed = false;
        out.stopLine = QStringLiteral("Výpočet byl přerušen u pohledávky č.%1: %2").arg(n).arg(reason);
        out.memo << out.stopLine;
    }

    out.settlements.reserve(payments.size());
    for (const Payment& p : payments)
        out.settlements.append(p.state);
    return out;
}

} // namespace interest
