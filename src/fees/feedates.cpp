#include "fees/feedates.h"

#include "fees/feetrees.h"
#include "fees/legalacts.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <algorithm>

namespace fees {

namespace {

constexpr TariffLine kTariff1996[] = {
    {kNoLimit, 250, 0, 0},
    {500, 500, 0, 0},
    {1000, 750, 0, 0},
    {5000, 1000, 0, 0},
    {10000, 1000, 1000, 25},
    {200000, 5750, 10000, 25},
    {10000000, 30250, 100000, 25},
};

constexpr TariffLine kTariff2006[] = {
    {kNoLimit, 300, 0, 0},
    {500, 500, 0, 0},
    {1000, 1000, 0, 0},
    {5000, 1500, 0, 0},
    {10000, 1500, 1000, 40},
    {200000, 9100, 10000, 40},
    {10000000, 48300, 100000, 40},
};

// 15 %, 1,5 %, 0,015 % before 2006; 17 %, 2 %, 0,15 % from 2006.
constexpr FlatLine kFlat1996[] = {
    {kNoLimit, 1500, 0, 1},
    {500, 3000, 0, 1},
    {1000, 4500, 0, 1},
    {5000, 6000, 0, 1},
    {10000, 6000, 15, 100},
    {200000, 34500, 15, 1000},
    {10000000, 181500, 15, 100000},
};

constexpr FlatLine kFlat2006[] = {
    {kNoLimit, 4500, 0, 1}, {1000, 6000, 0, 1},      {5000, 9000, 0, 1},
    {10000, 9000, 17, 100}, {200000, 41300, 2, 100}, {10000000, 237300, 15, 10000},
};

} // namespace

const DatedRule<TariffPeriod>& tariffPeriods()
{
    static const DatedRule<TariffPeriod> rule{
        {QDate(), {kTariff1996, kFlat1996}, "vyhl. 177/1996 Sb.; vyhl. 484/2000 Sb."},
        {TariffChangeDate, {kTariff2006, kFlat2006}, "vyhl. 177/1996 Sb.; vyhl. 484/2000 Sb. (znění od 1. 9. 2006)"},
    };
    return rule;
}

const TariffPeriod& tariffPeriodAt(const QDate& date)
{
    // The first row holds since always, so every date finds a row.
    return tariffPeriods().rowAt(date)->value;
}

const DatedRule<int>& vatPercents()
{
    static const DatedRule<int> rule{
        {QDate(), 19},
        {VatChangeDate, 20, "zák. 235/2004 Sb.", "SECONDARY"},
        {QDate(2013, 1, 1), 21, "zák. 235/2004 Sb. ve znění zák. 500/2012 Sb.", "SECONDARY"},
    };
    return rule;
}

int vatPercentAt(const QDate& date)
{
    return vatPercents().valueAt(date, 19);
}

double vatOf(double amount, const QDate& date)
{
    return amount * vatPercentAt(date) / 100.0;
}

const DatedRule<int>& cashExpensesPerAct()
{
    static const DatedRule<int> rule{
        {QDate(), 75},
        {TariffChangeDate, 300, "vyhl. 177/1996 Sb., § 13 odst. 4", "SECONDARY"},
        {QDate(2025, 1, 1), 450, "vyhl. 177/1996 Sb., § 13 odst. 4 ve znění vyhl. 258/2024 Sb. (čl. I bod 27)",
         "VERIFIED"},
    };
    return rule;
}

int cashExpensesPerActAt(const QDate& date)
{
    return cashExpensesPerAct().valueAt(date, 75);
}

const DatedRule<int>& propertyMinimumFee()
{
    static const DatedRule<int> rule{
        {QDate(), 1000, "vyhl. 177/1996 Sb., § 6 odst. 2"},
        {QDate(2025, 1, 1), 10000, "vyhl. 177/1996 Sb., § 6 odst. 2", "VERIFIED"},
    };
    return rule;
}

const DatedRule<int>& feePerSignature()
{
    static const DatedRule<int> rule{
        {QDate(), 30, "vyhl. 177/1996 Sb., § 6 odst. 3"},
        {QDate(2025, 1, 1), 70, "vyhl. 177/1996 Sb., § 6 odst. 3", "VERIFIED"},
    };
    return rule;
}

const DatedRule<bool>& flatDecreeAnnulled()
{
    static const DatedRule<bool> rule{
        {QDate(), false, "vyhl. 484/2000 Sb."},
        {FlatDecreeAnnulledDate, true, "nález ÚS 116/2013 Sb.", "VERIFIED"},
    };
    return rule;
}

bool flatDecreeAnnulledAt(const QDate& date)
{
    return flatDecreeAnnulled().valueAt(date, false);
}

QString flatDecreeAnnulledWarning()
{
    return QString::fromUtf8("Vyhláška č. 484/2000 Sb. byla zrušena s účinností od 7. 5. 2013; náklady se od té doby "
                             "určují podle advokátního tarifu za jednotlivé úkony. Řádek byl přidán podle zrušené "
                             "vyhlášky, jen pro kontrolu starších vyúčtování.");
}

QString defaultCashExpensesText()
{
    return QString::number(cashExpensesPerActAt(TariffChangeDate));
}

const DatedRule<int>& lostTimePerHalfHour()
{
    static const DatedRule<int> rule{
        {QDate(), 50},
        {TariffChangeDate, 100, "vyhl. 177/1996 Sb., § 14 odst. 3", "SECONDARY"},
        {QDate(2025, 1, 1), 150, "vyhl. 177/1996 Sb., § 14 odst. 3 ve znění vyhl. 258/2024 Sb. (čl. I bod 28)",
         "VERIFIED"},
    };
    return rule;
}

int lostTimePerHalfHourAt(const QDate& date)
{
    return lostTimePerHalfHour().valueAt(date, 50);
}

const DatedRule<JointActShares>& jointActShares()
{
    // Before 2025 the fee for each of the persons was reduced by 20 %; the
    // wording is read back from the amendment of 2025 (258/2024, point 23).
    // 276/2006 (point 15) last changed it before then, striking out words
    // about offences in concurrence; the decree's own text of 1996 is not in
    // the public copy, so the rows before 2006 stay unverified.
    static const DatedRule<JointActShares> rule{
        {QDate(),
         {{80, 80, 80, 80, 80}},
         "vyhl. 177/1996 Sb., § 12 odst. 4 ve znění před vyhl. 276/2006 Sb. (původní text nečten)",
         lawmarks::kUnverified},
        {TariffChangeDate,
         {{80, 80, 80, 80, 80}},
         "vyhl. 177/1996 Sb., § 12 odst. 4 ve znění vyhl. 276/2006 Sb. (čl. I bod 15), jak je uvádí vyhl. 258/2024 "
         "Sb. (čl. I bod 23)",
         lawmarks::kVerified},
        {QDate(2025, 1, 1),
         {{100, 80, 60, 40, 20}},
         "vyhl. 177/1996 Sb., § 12 odst. 4 ve znění vyhl. 258/2024 Sb. (čl. I body 23 a 24)",
         lawmarks::kVerified},
    };
    return rule;
}

int jointActPercent(int persons, const QDate& date)
{
    if (persons <= 1)
        return 100;
    const JointActShares shares = jointActShares().valueAt(date, JointActShares{{100, 100, 100, 100, 100}});
    int percent = 0;
    for (int person = 0; person < persons; ++person)
        percent += shares.shares[size_t(std::min(person, int(shares.shares.size()) - 1))];
    return percent;
}

const DatedRule<SmallClaimRates>& smallClaimCivilRates()
{
    static const DatedRule<SmallClaimRates> rule{
        {SmallClaimsFirstDay,
         {200, 300, 500},
         "vyhl. 177/1996 Sb., § 14b odst. 1 ve znění vyhl. 120/2014 Sb.",
         lawmarks::kVerified},
        {QDate(2025, 1, 1),
         {300, 400, 700},
         "vyhl. 177/1996 Sb., § 14b odst. 1 ve znění vyhl. 258/2024 Sb. (čl. I body 29 až 31)",
         lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<int>& smallClaimEnforcementRate()
{
    // 2014: only the first consultation with taking over the case and the
    // motion; 2025: every act up to the motion.
    static const DatedRule<int> rule{
        {SmallClaimsFirstDay, 100, "vyhl. 177/1996 Sb., § 14b odst. 2 ve znění vyhl. 120/2014 Sb.",
         lawmarks::kVerified},
        {QDate(2025, 1, 1), 150, "vyhl. 177/1996 Sb., § 14b odst. 3 ve znění vyhl. 258/2024 Sb. (čl. I bod 33)",
         lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<int>& smallClaimCashExpenses()
{
    static const DatedRule<int> rule{
        {SmallClaimsFirstDay, 100, "vyhl. 177/1996 Sb., § 14b odst. 5 písm. a) ve znění vyhl. 120/2014 Sb.",
         lawmarks::kVerified},
        {QDate(2025, 1, 1), 100,
         "vyhl. 177/1996 Sb., § 14b odst. 6 písm. a) ve znění vyhl. 258/2024 Sb. (čl. I bod 37)", lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<bool>& smallClaimProceedings()
{
    static const DatedRule<bool> rule{
        {QDate(), false, "vyhl. 177/1996 Sb. (bez § 14b)"},
        {SmallClaimsFirstDay, true, "vyhl. 120/2014 Sb., čl. II (řízení zahájená od 1. 7. 2014)", lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<int>& smallClaimFurtherActExpenses()
{
    static const DatedRule<int> rule{
        {SmallClaimsFirstDay, 300, "vyhl. 177/1996 Sb., § 14b odst. 5 písm. b) ve znění vyhl. 120/2014 Sb.",
         lawmarks::kVerified},
        {QDate(2025, 1, 1), 450,
         "vyhl. 177/1996 Sb., § 14b odst. 6 písm. b) ve znění vyhl. 258/2024 Sb. (čl. I body 27 a 38)",
         lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<SmallClaimCap>& smallClaimCap()
{
    static const DatedRule<SmallClaimCap> rule{
        {SmallClaimsFirstDay,
         {"§ 14b odst. 4", "celková odměna v nalézacím řízení (odst. 1) nejvýše tarifní hodnota; výkon rozhodnutí ne"},
         "vyhl. 177/1996 Sb., § 14b odst. 4 ve znění vyhl. 120/2014 Sb.",
         lawmarks::kVerified},
        {QDate(2025, 1, 1),
         {"§ 14b odst. 5",
          "celková odměna v řízeních podle odst. 1 a 2 nejvýše tarifní hodnota; výkon rozhodnutí (odst. 3) ne"},
         "vyhl. 177/1996 Sb., § 14b odst. 5 ve znění vyhl. 258/2024 Sb. (čl. I body 32 a 35)",
         lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<int>& legalAdvicePerHalfHour()
{
    static const DatedRule<int> rule{
        {QDate(2018, 7, 1), 150, "vyhl. 177/1996 Sb., § 12b odst. 1 ve znění vyhl. 121/2018 Sb.", lawmarks::kVerified},
        {QDate(2025, 1, 1), 200, "vyhl. 177/1996 Sb., § 12b odst. 1 ve znění vyhl. 258/2024 Sb. (čl. I bod 25)",
         lawmarks::kVerified},
    };
    return rule;
}

const DatedRule<int>& legalAdvicePerHour()
{
    static const DatedRule<int> rule{
        {QDate(2018, 7, 1), 300, "vyhl. 177/1996 Sb., § 12b odst. 2 ve znění vyhl. 121/2018 Sb.", lawmarks::kVerified},
        {QDate(2025, 1, 1), 400, "vyhl. 177/1996 Sb., § 12b odst. 2 ve znění vyhl. 258/2024 Sb. (čl. I bod 26)",
         lawmarks::kVerified},
    };
    return rule;
}

namespace {

QString wholeCrowns(qint64 value)
{
    return cz::formatFixed(double(value), 0, true) + QString::fromUtf8(" Kč");
}

} // namespace

QList<LawTable> lawTables()
{
    const auto crowns = [](const int& v) { return wholeCrowns(v); };
    const auto percent = [](const int& v) { return QString::number(v) + QString::fromUtf8(" %"); };
    const auto period = [](const TariffPeriod& p) {
        const TariffLine& top = p.tariffScale.back();
        return QString::fromUtf8("sazba za úkon od ") + wholeCrowns(p.tariffScale.front().fixed)
               + QString::fromUtf8("; nad ") + wholeCrowns(top.over) + QString::fromUtf8(": ") + wholeCrowns(top.fixed)
               + QString::fromUtf8(" + ") + wholeCrowns(top.perStep) + QString::fromUtf8(" za každých započatých ")
               + wholeCrowns(top.step);
    };
    QList<LawTable> tables{
        describeRule<TariffPeriod>(QString::fromUtf8("Advokátní tarif: sazba mimosmluvní odměny"), tariffPeriods(),
                                   period),
        describeRule<int>(QString::fromUtf8("DPH z odměny a náhrad advokáta"), vatPercents(), percent),
        describeRule<int>(QString::fromUtf8("Paušální náhrada hotových výdajů za úkon"), cashExpensesPerAct(), crowns),
        describeRule<int>(QString::fromUtf8("Náhrada za promeškaný čas za každou započatou půlhodinu"),
                          lostTimePerHalfHour(), crowns),
        describeRule<int>(QString::fromUtf8("Odměna za správu majetku: nejméně"), propertyMinimumFee(), crowns),
        describeRule<int>(QString::fromUtf8("Odměna za prohlášení o pravosti podpisu: za podpis"), feePerSignature(),
                          crowns),
    };
    const auto valueRule = [](const TariffValueRule& r) {
        switch (r.kind) {
        case TariffValueKind::Fixed:
            return wholeCrowns(r.value);
        case TariffValueKind::NoValue:
            return QString::fromUtf8("bez tarifní hodnoty (odměna z nejnižšího pásma sazby)");
        case TariffValueKind::Typed:
            break;
        }
        if (r.optional) {
            QString text = wholeCrowns(r.minimum) + QString::fromUtf8(", nebo zadaná (přiznaná) částka, je-li vyšší");
            if (r.cap > 0)
                text += QString::fromUtf8(", nejvýše ") + wholeCrowns(r.cap);
            return text;
        }
        QString text = QString::fromUtf8("zadaná částka");
        if (r.minimum > 0)
            text += QString::fromUtf8(", nejméně ") + wholeCrowns(r.minimum);
        if (r.cap > 0)
            text += QString::fromUtf8(", nejvýše ") + wholeCrowns(r.cap);
        return text;
    };
    for (const TariffValueChange* c : tariffValueChanges()) {
        QStringList positions;
        for (int p : tariffPositionsOf(*c))
            positions << QString::number(p);
        tables << describeRule<TariffValueRule>(QString::fromUtf8("Tarifní hodnota, ") + QString::fromUtf8(c->provision)
                                                    + QString::fromUtf8(" (položky ")
                                                    + positions.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                                c->values, valueRule);
    }
    tables << describeRule<JointActShares>(
        QString::fromUtf8("Společný úkon pro více osob (§ 12 odst. 4): odměna za osobu"), jointActShares(),
        [](const JointActShares& s) {
            if (s.shares[0] == s.shares[4])
                return QString::fromUtf8("každá osoba ") + QString::number(s.shares[0]) + QString::fromUtf8(" %");
            QStringList parts;
            for (size_t i = 0; i < s.shares.size(); ++i)
                parts << QString::number(i + 1)
                             + QString::fromUtf8(i + 1 == s.shares.size() ? ". a další osoba " : ". osoba ")
                             + QString::number(s.shares[i]) + QString::fromUtf8(" %");
            return parts.join(QStringLiteral(", "));
        });
    tables << describeRule<LegalActList>(QString::fromUtf8("Úkony právní služby (§ 11): výčet a podíl na odměně"),
                                         legalActLists(), [](const LegalActList& acts) {
                                             // "odst. 1 písm. a) až m): celá odměna; odst. 2 písm. a) až h): polovina odměny"
                                             QStringList parts;
                                             for (const bool half : {false, true}) {
                                                 QStringList letters;
                                                 for (const LegalAct& act : acts)
                                                     if (act.halfFee == half)
                                                         letters << QString::fromLatin1(act.code + 1);
                                                 if (letters.isEmpty())
                                                     continue;
                                                 parts << QString::fromUtf8("odst. %1 písm. %2) až %3): %4")
                                                              .arg(half ? 2 : 1)
                                                              .arg(letters.first(), letters.last(),
                                                                   half ? QString::fromUtf8("polovina odměny")
                                                                        : QString::fromUtf8("celá odměna"));
                                             }
                                             return parts.join(QStringLiteral("; "));
                                         });
    tables << describeRule<SmallClaimRates>(
        QString::fromUtf8("§ 14b odst. 1: sazba za úkon do podání návrhu (peněžité plnění do 50 000 Kč)"),
        smallClaimCivilRates(), [](const SmallClaimRates& r) {
            return QString::fromUtf8("do 10 000 Kč: ") + wholeCrowns(r.upTo10000)
                   + QString::fromUtf8("; do 30 000 Kč: ") + wholeCrowns(r.upTo30000)
                   + QString::fromUtf8("; do 50 000 Kč: ") + wholeCrowns(r.upTo50000);
        });
    tables << describeRule<int>(
        QString::fromUtf8(
            "§ 14b odst. 3 (do 2024 odst. 2): výkon rozhodnutí do 50 000 Kč, sazba za úkon do podání návrhu"),
        smallClaimEnforcementRate(), crowns);
    tables << describeRule<int>(QString::fromUtf8("§ 14b: paušální náhrada hotových výdajů za úkon podle odst. 1 až 3"),
                                smallClaimCashExpenses(), crowns);
    tables << describeRule<bool>(QString::fromUtf8("§ 14b: řízení zahájené v tento den a později"),
                                 smallClaimProceedings(), [](const bool& applies) {
                                     return applies ? QString::fromUtf8("sazby § 14b")
                                                    : QString::fromUtf8("§ 14b se nepoužije, odměna podle § 7");
                                 });
    tables << describeRule<int>(
        QString::fromUtf8("§ 14b odst. 6 písm. b) (do 2024 odst. 5 písm. b): paušál hotových výdajů za další úkon"),
        smallClaimFurtherActExpenses(), crowns);
    tables << describeRule<SmallClaimCap>(QString::fromUtf8("§ 14b: omezení celkové odměny tarifní hodnotou"),
                                          smallClaimCap(), [](const SmallClaimCap& c) {
                                              return QString::fromUtf8(c.provision) + QStringLiteral(": ")
                                                     + QString::fromUtf8(c.covers);
                                          });
    tables << describeRule<int>(QString::fromUtf8(
                                    "§ 12b odst. 1: právní porada podle § 18a zák. o advokacii, za půlhodinu"),
                                legalAdvicePerHalfHour(), crowns);
    tables << describeRule<int>(QString::fromUtf8(
                                    "§ 12b odst. 2: právní porada podle § 18b zák. o advokacii, za hodinu"),
                                legalAdvicePerHour(), crowns);
    for (const TariffMatterEnd* end : tariffMatterEnds()) {
        QStringList positions;
        for (int p : tariffPositionsEndedBy(*end))
            positions << QString::number(p);
        tables << describeRule<bool>(QString::fromUtf8("Položka ") + positions.join(QStringLiteral(", "))
                                         + QStringLiteral(" (") + QString::fromUtf8(end->what) + QStringLiteral(")"),
                                     end->ended, [](const bool& ended) {
                                         return ended ? QString::fromUtf8("nelze použít, nic se nepřidá")
                                                      : QString::fromUtf8("podle tabulky tarifních hodnot");
                                     });
    }
    // The provision each changed matter names in a row of its act's day.
    const QList<TariffMatter>& matters = tariffMatters();
    for (int p = 0; p < matters.size(); ++p)
        if (const DatedRule<MatterWording>* wordings = matters.at(p).wordings)
            tables << describeRule<MatterWording>(QString::fromUtf8("Označení položky ") + QString::number(p)
                                                      + QStringLiteral(" (") + QString::fromUtf8(matters.at(p).code)
                                                      + QString::fromUtf8(") v řádku"),
                                                  *wordings, [](const MatterWording& w) { return w.provision; });
    tables << describeRule<bool>(QString::fromUtf8("Paušální odměna podle vyhl. 484/2000 Sb."), flatDecreeAnnulled(),
                                 [](const bool& annulled) {
                                     return annulled ? QString::fromUtf8("zrušena (řádek se přidá s upozorněním)")
                                                     : QString::fromUtf8("platí");
                                 });
    return tables;
}

} // namespace fees
