/*
 * Builds the cost summary of a matter in one pass. The interest accounts give the principal,
 * interest, late fee and recovery costs. Each rule of listParts then sums fixed columns of the
 * fee, court-fee and travel grids, and for a VAT payer their VAT is gathered into one VAT part.
 * Parts whose amount rounds to nothing are dropped, and the rest are totalled into a closing Total
 * part. A refusal text stops the whole computation and leaves the parts empty, whenever the
 * statement did not finish or a grid sum comes back as NaN.
 */
#include "summary/summary.h"

#include "shell/calculation.h"
#include "shell/czech.h"

#include <cmath>

namespace summary {

namespace {

const char* const kInterestPage = "Prodlení";
const char* const kFeesPage = "Odměna a náhrady advokáta";
const char* const kCourtFeesPage = "Soudní poplatky";
const char* const kTravelPage = "Cestovní náhrady";

// Amounts below half a haléř are no amount: such a part is left out.
bool hasAmount(double value)
{
    // Half a haléř is 0.005 Kč. Because fabs is used, negative amounts count too: -0.004 is
    // dropped but -0.01 is kept.
    return std::fabs(value) >= 0.005;
}

// One list's share of a part: the grid, the column summed without VAT, the
// column of its VAT (-1: none) and the page it sits on.
struct ListShare {
    Calculation::GridId grid;
    int amountColumn;
    int vatColumn;
    const char* list; // the list's caption, for a refusal
};

// One summary part built from list sums: its kind, caption, the page shown beside it, and the
// grids whose columns it adds. The amounts of all its lists add into this single part.
struct PartRule {
    PartKind kind;
    const char* label;
    const char* page;
    QList<ListShare> lists;
};

// The lists of the other pages, by the column numbers the document and the
// reports read them by.
const QList<PartRule>& listParts()
{
    // Built once, on the first call. The order here is the order in which these parts follow the
    // four interest parts, matching PartKind. CourtFees sums two lists without VAT. Travel sums
    // column 6 of Travel and column 2 of ProvenFares, with VAT columns 7 and 3.
    static const QList<PartRule> rules{
        {PartKind::TariffFee,
         "Odměna advokáta – tarifní",
         kFeesPage,
         {{Calculation::TariffFees, 6, 7, "Odměna advokáta - tarifní"}}},
        {PartKind::FlatFee,
         "Odměna advokáta – paušální",
         kFeesPage,
         {{Calculation::FlatFees, 3, 4, "Odměna advokáta - paušální"}}},
        {PartKind::LostTime,
         "Náhrada za promeškaný čas",
         kFeesPage,
         {{Calculation::LostTime, 3, 4, "Náhrada za promeškaný čas"}}},
        {PartKind::CourtFees,
         "Soudní poplatky",
         kCourtFeesPage,
         {{Calculation::CourtProceedings, 3, -1, "Poplatky za řízení"},
          {Calculation::CourtActs, 3, -1, "Poplatky za úkony"}}},
        {PartKind::Travel,
         "Cestovní náhrady",
         kTravelPage,
         {{Calculation::Travel, 6, 7, "Cestovní náhrady"}, {Calculation::ProvenFares, 2, 3, "Prokázané jízdné"}}},
    };
    return rules;
}

// The captions carry diacritics, so the literals are read as UTF-8.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

double Summary::amountOf(PartKind kind) const
{
    // A linear search where the first part of the kind wins. A part that computeSummary dropped
    // for having no amount is absent, hence the 0.
    for (const SummaryPart& p : parts)
        if (p.kind == kind)
            return p.amount;
    return 0;
}

double Summary::costsOfProceedings() const
{
    double costs = 0;
    // Principal, interest, late fee, recovery costs and Total are left out. The VAT included is
    // only that of the lists, since the interest parts have no VAT column.
    for (PartKind kind : {PartKind::TariffFee, PartKind::FlatFee, PartKind::LostTime, PartKind::CourtFees,
                          PartKind::Travel, PartKind::Vat})
        costs += amountOf(kind);
    return costs;
}

QString emptySummaryMessage()
{
    return QStringLiteral("Kalkulace zatím neobsahuje žádné částky.");
}

Summary computeSummary(const Calculation& calc, const InterestAccounts& accounts, bool vatPayer)
{
    Summary out;
    // The statement must be finished before anything is summed. stopLine goes on its own line, so
    // the refusal says where the statement stopped.
    if (!accounts.complete()) {
        out.refusal = QStringLiteral("Souhrn nelze sestavit, výpočet prodlení nebyl dokončen.\n") + accounts.stopLine;
        return out;
    }

    double principal = 0, interest = 0, fee = 0, costs = 0;
    for (const ClaimAccount& a : accounts.claims) {
        principal += a.principalLeft;
        (a.charge == DelayCharge::LateFee ? fee : interest) += a.interestOwed();
        costs += a.recoveryCosts;
    }
    // These four parts are always built, even at zero; the filter below drops those without an
    // amount.
    QList<SummaryPart> parts{
        {PartKind::Principal, u("Jistina"), principal, u(kInterestPage)},
        {PartKind::Interest, u("Úrok z prodlení"), interest, u(kInterestPage)},
        {PartKind::LateFee, u("Poplatek z prodlení"), fee, u(kInterestPage)},
        {PartKind::RecoveryCosts, u("Náklady spojené s uplatněním pohledávky"), costs, u(kInterestPage)},
    };

    double vat = 0;
    QStringList vatPages;
    for (const PartRule& rule : listParts()) {
        double amount = 0;
        for (const ListShare& share : rule.lists) {
            const CalcGrid& grid = calc.grid(share.grid);
            // Two passes per list: first the amount column, then the VAT column only for a VAT
            // payer. For a non-payer, or a list without VAT, the -1 makes the second pass skip.
            for (int column : {share.amountColumn, vatPayer ? share.vatColumn : -1}) {
                if (column < 0)
                    continue;
                const double sum = grid.sum(column);
                // A NaN sum means the grid could not sum the column whole. The summary refuses
                // rather than show a partial total, and the grid supplies the reason.
                if (std::isnan(sum)) {
                    out.refusal = QStringLiteral("Souhrn nelze sestavit, součet by nebyl úplný.\n%1: %2")
                                      .arg(u(share.list), grid.sumRefusal(column));
                    return out;
                }
                if (column == share.amountColumn) {
                    amount += sum;
                } else if (hasAmount(sum)) {
                    vat += sum;
                    // A page that has several lists, such as travel, is named only once. VAT from
                    // fees and then travel gives the two page names in first-seen order.
                    if (!vatPages.contains(u(rule.page)))
                        vatPages << u(rule.page);
                }
            }
        }
        // The part is appended even at zero, which keeps the PartKind order; the filter below
        // removes it.
        parts.append({rule.kind, u(rule.label), amount, u(rule.page)});
    }
    parts.append({PartKind::Vat, u("DPH"), vat, vatPages.join(QStringLiteral(", "))});

    double total = 0;
    // The total adds only the kept parts, VAT included, so for a payer it is the total with VAT.
    for (const SummaryPart& p : parts) {
        if (!hasAmount(p.amount))
            continue;
        out.parts.append(p);
        total += p.amount;
    }
    // No Total row is added when nothing has an amount, so isEmpty() then reports true.
    if (!out.parts.isEmpty())
        out.parts.append({PartKind::Total, u("Celkem"), total, QString()});
    return out;
}

QList<QStringList> reportRows(const Summary& summary)
{
    QList<QStringList> rows;
    for (const SummaryPart& p : summary.parts)
        rows << QStringList{p.label, cz::formatAmount(p.amount), p.page};
    return rows;
}

} // namespace summary
