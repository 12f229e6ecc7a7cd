#include "summary/interestaccounts.h"

#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/calculation.h"
#include "shell/czech.h"

#include <algorithm>

namespace summary {

namespace {

// Below this the statement's two-decimal figures do not tell a payment that
// paid some interest from one that paid none (each figure is rounded to
// half a haléř, four of them meet in the difference).
constexpr double kHalerTolerance = 0.025;

int recordCount(const CalcGrid& grid)
{
    return std::clamp(grid.rowCounter() - 1, 0, grid.dataRowCount());
}

QList<QStringList> rowsOf(const CalcGrid& grid)
{
    QList<QStringList> rows;
    const int count = recordCount(grid);
    rows.reserve(count);
    for (int r = 1; r <= count; ++r)
        rows.append(grid.rowCells(r));
    return rows;
}

QString cellOf(const QStringList& row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

// The value after `prefix` on a line of the account.
bool read(const QString& line, const char* prefix, double& value)
{
    const QString p = QString::fromUtf8(prefix);
    if (!line.startsWith(p))
        return false;
    value = cz::tryParseNumber(line.mid(p.size())).value_or(0);
    return true;
}

// The claim as its row states it: how its delay is charged and at what rate.
ClaimAccount describeClaim(int number, const QStringList& cells, const interest::RateTable& rates)
{
    ClaimAccount a;
    a.number = number;
    a.due = cz::tryParseDate(cellOf(cells, interest::claimcol::Due)).value_or(QDate());
    a.principalLeft = cz::tryParseNumber(cellOf(cells, interest::claimcol::Amount)).value_or(0);
    a.recoveryCosts = cz::tryParseNumber(cellOf(cells, interest::kRecoveryCostsColumn)).value_or(0);
    const QString rate = cellOf(cells, interest::claimcol::Rate).trimmed();
    switch (interest::claimKindOf(cellOf(cells, interest::claimcol::Rate), cellOf(cells, interest::claimcol::Kind))) {
    case interest::ContractualAnnual:
        a.charge = DelayCharge::ContractualAnnual;
        a.typedRate = rate;
        break;
    case interest::ContractualDaily:
        a.charge = DelayCharge::ContractualDaily;
        a.typedRate = rate;
        break;
    case interest::LateFee: {
        a.charge = DelayCharge::LateFee;
        const interest::LateFeeRule fee = interest::lateFeeRuleAt(a.due);
        a.feePerDay = fee.perDay;
        a.feeMonthlyMinimum = fee.monthlyMinimum;
        break;
    }
    case interest::ChildMaintenance:
        // Maintenance whose delay keeps the statutory rule is statutory interest.
        if (a.due.isValid() && interest::childMaintenanceRuleOfDelay(a.due).applies()) {
            a.charge = DelayCharge::ChildMaintenance;
            break;
        }
        [[fallthrough]];
    default:
        a.charge = DelayCharge::Statutory;
        try {
            if (a.due.isValid()) {
                if (const auto fixed = interest::fixedStatutoryRate(a.due, rates); fixed && fixed->found)
                    a.statutoryRate = fixed->value;
            }
        } catch (const cz::ConversionError&) {
            // no rate in the table: the wording says "v zákonné výši"
        }
        break;
    }
    return a;
}

// Follows one claim's account line by line. A payment's block ends with
// "Nová jistina"; by then the account has said the period's interest, the
// interest carried from before and the amount owed after the payment, so
// what the payment did to the interest can be read off without crediting it
// again: the interest left owed is the amount owed less the new principal.
class AccountReader {
public:
    explicit AccountReader(ClaimAccount& account)
        : m_account(account)
        , m_principal(account.principalLeft)
        , m_periodStart(account.due)
    {
    }

    void line(const QString& text)
    {
        double value = 0;
        if (read(text, "Jistina: ", value)) {
            m_principal = value;
        } else if (text.startsWith(QStringLiteral("Dne "))) {
            const qsizetype end = text.indexOf(QStringLiteral(" uhrazena částka: "));
            m_paidOn = cz::tryParseDate(text.mid(4, end - 4)).value_or(QDate());
            m_inPayment = true;
            m_periodInterest = 0;
            m_carried = 0;
        } else if (read(text, "Úrok: ", value)) {
            m_periodInterest = value;
        } else if (read(text, "Nesplacený úrok z min.období: ", value)) {
            m_carried = value;
        } else if (read(text, "Dlužná částka: ", value)) {
            m_owed = value;
        } else if (text.startsWith(QStringLiteral("Přeplacená částka: "))) {
            m_owed = 0;
        } else if (read(text, "Nová jistina: ", value) && m_inPayment) {
            paymentApplied(value);
        }
    }

    void finish()
    {
        m_account.principalLeft = m_principal;
        m_account.owed = m_owed;
        if (m_principal > kHalerTolerance / 2 && m_periodStart.isValid())
            m_account.stretches.append({m_principal, m_periodStart.addDays(1), QDate()});
    }

private:
    void paymentApplied(double newPrincipal)
    {
        m_inPayment = false;
        // A payment dated before the period's start reduced the debt as of
        // that start: the statement's period did not move.
        const QDate periodEnd = m_paidOn.isValid() ? std::max(m_paidOn, m_periodStart) : m_periodStart;
        const double interestBefore = m_carried + m_periodInterest;
        const double interestAfter = std::max(0.0, m_owed - newPrincipal);
        if (interestBefore - interestAfter < kHalerTolerance) {
            // Nothing went to the interest (principal first): the interest of
            // this stretch stays owed by its rate.
            if (periodEnd > m_periodStart)
                m_account.stretches.append({m_principal, m_periodStart.addDays(1), periodEnd});
        } else {
            // The payment went to the interest first: what it left unpaid is
            // a sum now, and no earlier stretch is owed by its rate.
            m_account.stretches.clear();
            m_account.interestAsSum = interestAfter > kHalerTolerance / 2 ? interestAfter : 0;
            m_account.interestAsSumUntil = m_account.interestAsSum > 0 ? periodEnd : QDate();
        }
        m_principal = newPrincipal;
        m_periodStart = periodEnd;
    }

    ClaimAccount& m_account;
    double m_principal = 0;
    QDate m_periodStart;
    QDate m_paidOn;
    bool m_inPayment = false;
    double m_periodInterest = 0;
    double m_carried = 0;
    double m_owed = 0;
};

} // namespace

InterestAccounts readInterestAccounts(const Calculation& calc, const interest::RateTable& rates)
{
    // The claims' rows carry the interest with the payments applied only
    // once the statement has caught up with the last change.
    calc.ensureStatementCurrent();
    InterestAccounts out;
    const QList<QStringList> claimRows = rowsOf(calc.grid(Calculation::Claims));
    if (claimRows.isEmpty())
        return out;
    const interest::StatementResult statement = interest::ComputeStatement(claimRows,
                                                                           rowsOf(calc.grid(Calculation::Payments)),
                                                                           rates);
    if (!statement.completed) {
        out.stopLine = statement.stopLine;
        return out;
    }
    for (int n = 1; n <= claimRows.size(); ++n)
        out.claims.append(describeClaim(n, claimRows.at(n - 1), rates));

    const QString claimHead = QStringLiteral("Pohledávka č.");
    std::optional<AccountReader> reader;
    for (const QString& line : statement.memo) {
        if (line.startsWith(claimHead)) {
            if (reader)
                reader->finish();
            reader.reset();
            // The number leads the heading; whatever follows it (a rate) is not read here.
            qsizetype digits = claimHead.size();
            while (digits < line.size() && line.at(digits).isDigit())
                ++digits;
            const int n = line.mid(claimHead.size(), digits - claimHead.size()).toInt();
            if (n >= 1 && n <= out.claims.size())
                reader.emplace(out.claims[n - 1]);
        } else if (reader) {
            reader->line(line);
        }
    }
    if (reader)
        reader->finish();
    return out;
}

} // namespace summary
