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
        : amountText(cellOf(cells, paymentcol::Amount))
        , dateText(cellOf(cells, paymentcol::Date))
    {
        const QString claim = cellOf(cells, paymentcol::Claim);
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
    QHash<int, QList<int>> m_own; // claim number -> its payments, in row order
    QList<int> m_shared;          // payments that name no claim, in row order
    int m_leaves = 1;
    std::vector<qint64> m_tree; // least date key under each node (min-tree over m_shared)
};

// One claim's account, in the short form (no payments) or the full form.
class ClaimAccount {
public:
    ClaimAccount(int number, const QStringList& cells, const RateTable& rates, StatementResult& out)
        : m_number(number)
        , m_cells(cells)
        , m_rates(rates)
        , m_out(out)
        , m_kind(claimKindOf(cellOf(cells, claimcol::Rate), cellOf(cells, claimcol::Kind)))
    {
    }

    void shortForm()
    {
        if (!isStatutory(m_kind)) {
            line(QStringLiteral("Jistina: ") + cell(claimcol::Amount));
            line(QStringLiteral("Dnů prodlení: ") + cell(claimcol::Days));
            line(QStringLiteral("Sazba: ") + cell(claimcol::Rate));
            line(QStringLiteral("Úrok: ") + cell(claimcol::Interest));
            line(QStringLiteral("Dlužná částka: ") + cell(claimcol::Owed));
            costsLine();
            line(kClaimRuleLine);
            return;
        }
        line(QStringLiteral("Jistina: ") + cell(claimcol::Amount));
        line(QStringLiteral("Dnů prodlení: ") + cell(claimcol::Days));
        line(QStringLiteral("Sazba: ") + cell(claimcol::Rate));
        const double principal = cz::toNumber(cell(claimcol::Amount));
        const QDate end = cz::toDate(cell(claimcol::End));
        const QDate due = cz::toDate(cell(claimcol::Due));
        const StatutoryInterest interest = m_kind == ChildMaintenance
                                               ? ComputeChildMaintenanceInterest(principal, due, end, due, m_rates)
                                               : ComputeStatutoryInterest(principal, due, end, m_rates);
        line(QStringLiteral("Úrok: ") + amount(interest.interest));
        line(QStringLiteral("Dlužná částka: ") + amount(interest.owed));
        setCell(claimcol::Owed, amount(interest.owed));
        costsLine();
        line(kClaimRuleLine);
        line(QString());
        m_out.memo << interest.breakdown;
    }

    void fullForm(QList<Payment>& payments, PaymentIndex& index)
    {
        const bool statutory = isStatutory(m_kind);
        m_principal = cz::toNumber(cell(claimcol::Amount));
        m_due = cz::toDate(cell(claimcol::Due));
        m_periodStart = m_due;
        const QDate end = cz::toDate(cell(claimcol::End));
        line(QStringLiteral("Jistina: ") + (statutory ? amount(m_principal) : cell(claimcol::Amount)));

        const auto takesMore = [&] { return !statutory || m_principal > 0 || m_unpaidInterest > 0; };
        for (int i = index.next(m_number, -1, end, takesMore()); i >= 0;
             i = index.next(m_number, i, end, takesMore())) {
            Payment& pay = payments[i];
            if (!pay.belongsTo(m_number))
                continue;
            const QDate paidOn = pay.paidOn();
            if (paidOn > end || pay.state.used)
                continue;
            if (statutory && !(m_principal > 0 || m_unpaidInterest > 0))
                continue;
            pay.state.used = true;
            // What an overpaid statutory claim left of this payment is all that
            // remains of it, whichever claim takes it next.
            const bool carried = pay.state.remainder > 0;
            const double paid = carried ? pay.state.remainder : cz::toNumber(pay.amountText);
            line(QStringLiteral("Dne ") + pay.dateText + QStringLiteral(" uhrazena částka: ")
                 + (statutory || carried ? amount(paid) : pay.amountText));
            // A payment dated before its period's start (before the due date
            // or an earlier payment) reduces the debt as of that start: the
            // period counts no days and the start stays where it was.
            const QDate periodEnd = std::max(paidOn, m_periodStart);
            const int days = int(m_periodStart.daysTo(periodEnd));
            line(QStringLiteral("Dnů prodlení: ") + QString::number(days));
            const double interest = days == 0 ? 0.0 : periodInterest(m_periodStart, periodEnd, days);
            line(QStringLiteral("Úrok: ") + amount(interest));
            if (m_unpaidInterest != 0)
                line(QStringLiteral("Nesplacený úrok z min.období: ") + amount(m_unpaidInterest));
            apply(paid, interest, pay.state);
            line(kPaymentRuleLine);
            line(QStringLiteral("Nová jistina: ") + amount(m_principal));
            m_periodStart = periodEnd;
        }

        const int days = int(m_periodStart.daysTo(end));
        line(QStringLiteral("Dnů prodlení: ") + QString::number(days));
        const double interest = periodInterest(m_periodStart, end, days);
        line(QStringLiteral("Úrok: ") + amount(interest));
        if (m_unpaidInterest != 0)
            line(QStringLiteral("Nesplacený úrok z min.období: ") + amount(m_unpaidInterest));
        const double owed = interest + m_principal + m_unpaidInterest;
        line(QStringLiteral("Dlužná částka: ") + amount(owed));
        setCell(claimcol::Owed, amount(owed));
        costsLine();
        if (statutory)
            setCell(claimcol::Interest, amount(interest + m_unpaidInterest));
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
        const QString costs = cell(claimcol::RecoveryCosts);
        if (!costs.isEmpty())
            line(QStringLiteral("Náklady spojené s uplatněním pohledávky: ") + costs);
    }

    double rate()
    {
        if (!m_rate)
            m_rate = cz::toNumber(cell(claimcol::Rate));
        return *m_rate;
    }

    // The interest of the period from `from` to `to` on the principal left.
    double periodInterest(const QDate& from, const QDate& to, int days)
    {
        switch (m_kind) {
        case LateFee:
            // A fee row's charge runs on the principal still owed, for every
            // day of the period, without a monthly minimum.
            return m_principal * days * lateFeeRuleAt(m_due).perDay;
        case ContractualAnnual:
            // Basis 365 always, unlike the row value of the annual kind.
            return days * (rate() / 100 / 365) * m_principal;
        case ContractualDaily:
            return days * (rate() / 100) * m_principal;
        case Statutory:
        case StatutoryPrincipalFirst:
        case ChildMaintenance:
            // Child maintenance from 2026 splits each period at the end of
            // the delay's first months; earlier delays follow the rule below.
            if (m_kind == ChildMaintenance && childMaintenanceRuleOfDelay(m_due).applies())
                return ComputeChildMaintenanceInterest(m_principal, from, to, m_due, m_rates, false).interest;
            // Since 1. 7. 2010 the rate of the delay's first day holds for the
            // whole delay. Before, the period's start played the due date, so
            // the regime and the rate followed from where the period began.
            if (!m_fixedRateAsked) {
                m_fixedRate = fixedStatutoryRate(m_due, m_rates);
                m_fixedRateAsked = true;
            }
            if (m_fixedRate)
                return onePeriodInterest(m_principal, days, m_fixedRate->value);
            return ComputeStatutoryInterest(m_principal, from, to, m_rates, false).interest;
        case ClaimKindCount:
            break;
        }
        return 0;
    }

    // Applies a payment of `paid` to the period's `interest`, the unpaid
    // interest carried and the principal, in the order the claim's kind
    // settles them.
    void apply(double paid, double interest, PaymentSettlement& state)
    {
        double& principal = m_principal;
        double& unpaid = m_unpaidInterest;
        double owed = 0;
        switch (m_kind) {
        case ContractualAnnual:
        case ContractualDaily:
        case LateFee:
            // Interest first.
            if (unpaid != 0) {
                owed = unpaid + interest + principal - paid;
                unpaid = interest + unpaid > paid ? interest + unpaid - paid : 0;
            } else if (paid >= interest) {
                unpaid = 0;
                principal = interest + principal - paid;
                owed = principal;
            } else {
                unpaid = interest - paid;
                owed = interest + principal - paid;
            }
            if (principal > 0) {
                if (principal > owed)
                    principal = owed;
                line(QStringLiteral("Dlužná částka: ") + amount(owed));
            } else {
                line(QStringLiteral("Přeplacená částka: ") + amount(std::fabs(principal)));
                principal = 0;
                owed = 0;
            }
            return;
        case StatutoryPrincipalFirst:
            // Principal first.
            if (paid < principal) {
                principal = principal - paid;
                unpaid = interest + unpaid;
                owed = principal + unpaid;
            } else {
                unpaid = (interest + unpaid) - (paid - principal);
                principal = 0;
                owed = unpaid;
            }
            break;
        case Statutory:
        case ChildMaintenance:
            // Interest first.
            if (unpaid != 0) {
                owed = principal + interest + unpaid - paid;
                if (interest + unpaid > paid) {
                    unpaid = interest + unpaid - paid;
                } else {
                    unpaid = 0;
                    principal = owed;
                }
            } else if (paid < interest) {
                unpaid = interest - paid;
                owed = principal + interest - paid;
            } else {
                unpaid = 0;
                principal = principal + interest - paid;
                owed = principal;
            }
            break;
        case ClaimKindCount:
            break;
        }
        if (owed < 0) {
            // Paid more than was owed: the rest waits for a later claim.
            state.used = false;
            state.remainder = std::fabs(owed);
            if (unpaid < 0)
                unpaid = 0;
            principal = 0;
            owed = 0;
        }
        line(QStringLiteral("Dlužná částka: ") + amount(owed));
    }

    const int m_number;
    const QStringList& m_cells;
    const RateTable& m_rates;
    StatementResult& m_out;
    const ClaimKind m_kind;
    std::optional<double> m_rate;
    double m_principal = 0;
    double m_unpaidInterest = 0; // carried from earlier periods
    QDate m_periodStart;
    QDate m_due;
    std::optional<RateTable::Rate> m_fixedRate; // the rate of the whole delay, where the law fixes it
    bool m_fixedRateAsked = false;
};

// The line that opens a claim's account: its number and the rate it bears.
QString heading(int number, const QStringList& cells, const RateTable& rates)
{
    QString text = QStringLiteral("Pohledávka č.") + QString::number(number);
    const std::optional<QDate> due = cz::tryParseDate(cellOf(cells, claimcol::Due));
    if (!due)
        return text; // the account stops at the date and says so
    const QString rate = shownRate(claimKindOf(cellOf(cells, claimcol::Rate), cellOf(cells, claimcol::Kind)),
                                   cellOf(cells, claimcol::Rate), *due, rates);
    if (!rate.isEmpty())
        text += QStringLiteral(", sazba: ") + rate;
    return text;
}

} // namespace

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
    int number = 1;
    QString reason;
    try {
        for (; number <= claimRows.size(); ++number) {
            out.memo << kClaimRuleLine << heading(number, claimRows.at(number - 1), rates);
            ClaimAccount account(number, claimRows.at(number - 1), rates, out);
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
    if (number <= claimRows.size()) {
        out.completed = false;
        out.stopLine = QStringLiteral("Výpočet byl přerušen u pohledávky č.%1: %2").arg(number).arg(reason);
        out.memo << out.stopLine;
    }

    out.settlements.reserve(payments.size());
    for (const Payment& payment : payments)
        out.settlements.append(payment.state);
    return out;
}

} // namespace interest
