/*
 * Turns the claims' accounts into the wording of a judgment, or a refusal with its reason. Each
 * claim adds its principal and recovery costs to totals. Its stretches become clauses grouped
 * under the charge wording that names them, and interest left as a sum becomes an item of its own.
 * The items are then joined into one sentence. Optionally, a second numbered sentence adds the
 * costs of the proceedings.
 */
#include "summary/petition.h"

#include "shell/czech.h"

#include <cmath>

namespace summary {

namespace {

// Every amount is compared with this before it counts: principal, recovery costs, interest as a
// sum and costs of the proceedings.
constexpr double kNoAmount = 0.005; // below half a haléř there is nothing to claim
const QChar kGap(0x00A0);           // inside a figure with its unit

QString crowns(double amount)
{
    return cz::formatCourtAmount(amount) + kGap + QStringLiteral("Kč");
}

QString date(const QDate& d)
{
    return cz::formatCourtDate(d);
}

// "A", "A a B", "A, B a C".
QString enumerate(const QStringList& items)
{
    // An empty list gives an empty string and a single item is returned as it is; {"A", "B", "C"}
    // gives "A, B a C".
    if (items.size() <= 1)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + items.last();
}

// A rate with a decimal comma: the statutory rate to at most two decimals.
QString rateFigure(double rate)
{
    // Rounds to two decimals, for example 8.756 becomes 876 / 100 = 8.76.
    return cz::formatGeneral(std::round(rate * 100) / 100);
}

// How one claim's delay is named: the noun in the two cases the sentence
// needs, its rate and what follows the clauses.
struct ChargeWords {
    QString accusative;   // "úrok z prodlení"
    QString instrumental; // "úrokem z prodlení"
    QString rate;         // "ve výši 12 % ročně"
    QString after;        // said once after its clauses (the fee's minimum)
    // All four fields are compared, so two claims share one phrase only when noun, rate and
    // trailing minimum are all the same.
    bool operator==(const ChargeWords&) const = default;
};

ChargeWords wordsOf(const ClaimAccount& a, QStringList& notices)
{
    // Interest wording by default; only the fee overrides both nouns.
    ChargeWords w{QStringLiteral("úrok z prodlení"), QStringLiteral("úrokem z prodlení"), {}, {}};
    const QString percent = kGap + QStringLiteral("%");
    switch (a.charge) {
    case DelayCharge::ContractualAnnual:
        w.rate = QStringLiteral("ve výši ") + a.typedRate + percent + QStringLiteral(" ročně");
        break;
    case DelayCharge::ContractualDaily:
        w.rate = QStringLiteral("ve výši ") + a.typedRate + percent + QStringLiteral(" denně");
        break;
    case DelayCharge::LateFee:
        w.accusative = QStringLiteral("poplatek z prodlení");
        w.instrumental = QStringLiteral("poplatkem z prodlení");
        // The fee's daily share is a fraction, so it is multiplied by 100 to give a percentage.
        w.rate = QStringLiteral("ve výši ") + rateFigure(a.feePerDay * 100) + percent + QStringLiteral(" denně");
        if (a.feeMonthlyMinimum > 0)
            w.after = QStringLiteral("nejméně však ") + crowns(a.feeMonthlyMinimum)
                      + QStringLiteral(" za každý i započatý měsíc prodlení");
        break;
    case DelayCharge::Statutory:
        // A rate fixed for the whole delay is named; otherwise the wording stays general and the
        // user is told to add the rates.
        if (a.statutoryRate) {
            w.rate = QStringLiteral("ve výši ") + rateFigure(*a.statutoryRate) + percent + QStringLiteral(" ročně");
            break;
        }
        w.rate = QStringLiteral("v zákonné výši");
        notices << QStringLiteral("Pohledávka č.%1: sazba zákonného úroku se v době prodlení měnila po pololetích, "
                                  "doplňte do návrhu sazby jednotlivých období.")
                       .arg(a.number);
        break;
    case DelayCharge::ChildMaintenance:
        w.rate = QStringLiteral("v zákonné výši");
        notices << QStringLiteral("Pohledávka č.%1: úrok z výživného má v prvních měsících prodlení denní sazbu, "
                                  "doplňte do návrhu sazby jednotlivých období.")
                       .arg(a.number);
        break;
    }
    return w;
}

QString clause(const Stretch& s)
{
    // An invalid end date means the stretch runs until payment.
    return QStringLiteral("z částky ") + crowns(s.principal) + QStringLiteral(" od ") + date(s.from)
           + QStringLiteral(" do ") + (s.until.isValid() ? date(s.until) : QStringLiteral("zaplacení"));
}

// The charges, each with its clauses, in the order the claims first name them.
struct ChargeClauses {
    ChargeWords words;
    QStringList clauses;
    QString phrase(bool instrumental) const
    {
        // The instrumental follows "s" after the principal; the accusative is used when the charge
        // stands as its own item.
        QString text = (instrumental ? words.instrumental : words.accusative) + QLatin1Char(' ') + words.rate
                       + QLatin1Char(' ') + enumerate(clauses);
        if (!words.after.isEmpty())
            text += QStringLiteral(", ") + words.after;
        return text;
    }
};

QString judgmentSentence(const QString& what)
{
    return QStringLiteral("Žalovaný je povinen zaplatit žalobci ") + what
           + QStringLiteral(", a to do tří dnů od právní moci rozsudku.");
}

} // namespace

Petition composePetition(const InterestAccounts& accounts, const Summary& summary, const PetitionOptions& options)
{
    Petition out;
    // The statement's stop line follows on its own line so the user sees where it stopped.
    if (!accounts.complete()) {
        out.refusal = QStringLiteral("Návrh petitu nelze sestavit, výpočet prodlení nebyl dokončen.\n")
                      + accounts.stopLine;
        return out;
    }
    if (accounts.claims.isEmpty()) {
        out.refusal = QStringLiteral("Návrh petitu nelze sestavit, nejsou zadány žádné pohledávky.");
        return out;
    }

    double principal = 0;
    double recoveryCosts = 0;
    int claimsWithCosts = 0;
    QList<ChargeClauses> charges;
    QStringList sums; // interest left unpaid as a sum
    for (const ClaimAccount& a : accounts.claims) {
        if (a.principalLeft >= kNoAmount)
            principal += a.principalLeft;
        if (a.recoveryCosts >= kNoAmount) {
            recoveryCosts += a.recoveryCosts;
            ++claimsWithCosts;
        }
        // A claim with neither stretches nor a sum adds no charge, so wordsOf also adds no notice
        // for it.
        if (a.stretches.isEmpty() && a.interestAsSum < kNoAmount)
            continue;
        const ChargeWords words = wordsOf(a, out.notices);
        if (a.interestAsSum >= kNoAmount)
            sums << words.accusative + QStringLiteral(" za dobu do ") + date(a.interestAsSumUntil)
                        + QStringLiteral(" ve výši ") + crowns(a.interestAsSum);
        if (a.stretches.isEmpty())
            continue;
        // Linear search for equal wording. For example, two claims both at a typed 12 % annual
        // rate end up as one phrase with their clauses joined by "a". The order is that of first
        // appearance.
        qsizetype at = 0;
        while (at < charges.size() && !(charges.at(at).words == words))
            ++at;
        if (at == charges.size())
            charges.append({words, {}});
        for (const Stretch& s : a.stretches)
            charges[at].clauses << clause(s);
    }

    QStringList items;
    // With principal owed, all charges hang on it as "částku X s … a s …". Without it, each charge
    // is claimed on its own in the accusative.
    if (principal >= kNoAmount) {
        QStringList withCharges;
        for (const ChargeClauses& c : charges)
            withCharges << QStringLiteral("s ") + c.phrase(true);
        items << QStringLiteral("částku ") + crowns(principal)
                     + (withCharges.isEmpty() ? QString() : QLatin1Char(' ') + enumerate(withCharges));
    } else {
        for (const ChargeClauses& c : charges)
            items << c.phrase(false);
    }
    // Interest left as sums comes after the charges that still run by the rate.
    items << sums;
    if (recoveryCosts >= kNoAmount)
        items << QStringLiteral("náklady spojené s uplatněním ")
                     + (claimsWithCosts > 1 ? QStringLiteral("pohledávek") : QStringLiteral("pohledávky"))
                     + QStringLiteral(" ve výši ") + crowns(recoveryCosts);
    // Nothing owed, no charge and no costs: there is nothing to ask for.
    if (items.isEmpty()) {
        out.refusal = QStringLiteral("Podle výpočtu je vše uhrazeno, návrh petitu nelze sestavit.");
        return out;
    }
    out.text = judgmentSentence(enumerate(items));

    // A refusal from the summary becomes a notice and leaves the text unnumbered. Costs below
    // kNoAmount also only add a notice.
    if (options.withCostsOfProceedings) {
        const double costs = summary.costsOfProceedings();
        if (!summary.refusal.isEmpty())
            out.notices << summary.refusal;
        else if (costs >= kNoAmount)
            out.text = QStringLiteral("I. ") + out.text
                       + QStringLiteral("\nII. Žalovaný je povinen zaplatit žalobci "
                                        "náhradu nákladů řízení ve výši ")
                       + crowns(costs)
                       + QStringLiteral(" do tří dnů od právní moci rozsudku k rukám zástupce žalobce.");
        else
            out.notices << QStringLiteral("Kalkulace neobsahuje žádné náklady řízení.");
    }
    return out;
}

} // namespace summary
