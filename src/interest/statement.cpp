#include "interest/statement.h"

#include "interest/interestmath.h"
#include "interest/statutoryrules.h"
#include "shell/czech.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace interest {

namespace {

const QString kDenni = QStringLiteral("denní");
const QString kJistina = QStringLiteral("jistina");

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
    {
    }

    void shortForm()
    {
        if (m_group == ClaimGroup::A || m_group == ClaimGroup::B) {
            line(QStringLiteral("Jistina: ") + cell(1));
            line(QString::fromUtf8("Dnů prodlení: ") + cell(4));
            line(QStringLiteral("Sazba: ") + cell(5));
            line(QString::fromUtf8("Úrok: ") + cell(6));
            line(QString::fromUtf8("Dlužná částka: ") + cell(7));
            line(QLatin1String(kClaimRule));
            return;
        }
        line(QStringLiteral("Jistina: ") + cell(1));
        line(QString::fromUtf8("Dnů prodlení: ") + cell(4));
        line(QStringLiteral("Sazba: ") + cell(5));
        const double principal = cz::toNumber(cell(1));
        const QDate end = cz::toDate(cell(3));
        const QDate due = cz::toDate(cell(2));
        const StatutoryInterest s = ComputeStatutoryInterest(principal, end, due, m_rates);
        line(QString::fromUtf8("Úrok: ") + amount(s.interest));
        line(QString::fromUtf8("Dlužná částka: ") + amount(s.owed));
        setCell(7, amount(s.owed));
        line(QLatin1String(kClaimRule));
        line(QString());
        m_out.memo << s.breakdown;
    }

    void fullForm(QList<Payment>& payments)
    {
        const bool statutory = m_group == ClaimGroup::C || m_group == ClaimGroup::D;
        m_s = cz::toNumber(cell(1));
        m_q = cz::toDate(cell(2));
        m_due = m_q;
        const QDate r = cz::toDate(cell(3));
        line(QStringLiteral("Jistina: ") + (statutory ? amount(m_s) : cell(1)));

        for (Payment& pay : payments) {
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
            line(QString::fromUtf8("Dnů prodlení: ") + QString::number(days));
            const double p = days == 0 ? 0.0 : periodInterest(m_q, periodEnd, days);
            line(QString::fromUtf8("Úrok: ") + amount(p));
            if (m_u != 0)
                line(QString::fromUtf8("Nesplacený úrok z min.období: ") + amount(m_u));
            apply(x, p, pay.state);
            line(QLatin1String(kPaymentRule));
            line(QString::fromUtf8("Nová jistina: ") + amount(m_s));
            m_q = periodEnd;
        }

        const int days = int(m_q.daysTo(r));
        line(QString::fromUtf8("Dnů prodlení: ") + QString::number(days));
        const double p = periodInterest(m_q, r, days);
        line(QString::fromUtf8("Úrok: ") + amount(p));
        if (m_u != 0)
            line(QString::fromUtf8("Nesplacený úrok z min.období: ") + amount(m_u));
        const double owed = p + m_s + m_u;
        line(QString::fromUtf8("Dlužná částka: ") + amount(owed));
        setCell(7, amount(owed));
        if (statutory)
            setCell(6, amount(p + m_u));
        else
            line(QLatin1String(kClaimRule));
    }

private:
    QString cell(int column) const { return cellOf(m_cells, column); }
    void line(const QString& text) { m_out.memo << text; }
    void setCell(int column, const QString& text) { m_out.claimCells.append({m_number, column, text}); }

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
                line(QString::fromUtf8("Dlužná částka: ") + amount(o));
            } else {
                line(QString::fromUtf8("Přeplacená částka: ") + amount(std::fabs(s)));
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
        line(QString::fromUtf8("Dlužná částka: ") + amount(o));
    }

    const int m_number;
    const QStringList& m_cells;
    const RateTable& m_rates;
    StatementResult& m_out;
    const ClaimGroup m_group;
    const bool m_feeRow;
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

    int n = 1;
    QString reason;
    try {
        for (; n <= claimRows.size(); ++n) {
            out.memo << QLatin1String(kClaimRule) << QString::fromUtf8("Pohledávka č.") + QString::number(n);
            ClaimAccount account(n, claimRows.at(n - 1), rates, out);
            if (withPayments)
                account.fullForm(payments);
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
        out.stopLine = QString::fromUtf8("Výpočet byl přerušen u pohledávky č.%1: %2").arg(n).arg(reason);
        out.memo << out.stopLine;
    }

    out.settlements.reserve(payments.size());
    for (const Payment& p : payments)
        out.settlements.append(p.state);
    return out;
}

} // namespace interest
