#include "interest/statutoryrules.h"

#include "shell/czech.h"

namespace interest {

const DatedRule<StatutoryRegime>& statutoryRegimes()
{
    // The half-year split starts one day before the repo rate does: a due
    // date of 28.04.2005 is split by half-years and still asks for twice the
    // discount rate of its first half-year.
    static const DatedRule<StatutoryRegime> rule{
        {QDate(), {RateSource::DiscountAtDate, 2, 0, false, false}, "NV 142/1994 Sb."},
        {QDate(2005, 4, 28), {RateSource::DiscountAtDate, 2, 0, true, false}, "NV 142/1994 Sb. (znění od 28. 4. 2005)"},
        {QDate(2005, 4, 29), {RateSource::RepoAtDate, 1, 7, true, false}, "NV 142/1994 Sb. (znění od 28. 4. 2005)"},
        {QDate(2010, 7, 1), {RateSource::RepoEndOfPreviousHalfYear, 1, 7, false, true}, "NV 33/2010 Sb.", "VERIFIED"},
        {QDate(2013, 7, 1), {RateSource::RepoEndOfPreviousHalfYear, 1, 8, false, true}, "NV 180/2013 Sb.", "VERIFIED"},
        // The wording of 2014 stands unchanged as § 2(1): NV 517/2025 Sb. only
        // numbered it and added the child-maintenance paragraph (its own
        // table below), and no other amendment touched § 2.
        {QDate(2014, 1, 1),
         {RateSource::RepoStartOfHalfYear, 1, 8, false, true},
         "NV 351/2013 Sb., § 2 (odst. 1)",
         "VERIFIED"},
    };
    return rule;
}

StatutoryRegime statutoryRegimeAt(const QDate& date)
{
    return statutoryRegimes().valueAt(date, StatutoryRegime{});
}

QDate regimeDateOfDelay(const QDate& due)
{
    const QDate firstDay = due.addDays(1);
    return statutoryRegimeAt(firstDay).byFirstDayOfDelay ? firstDay : due;
}

const DatedRule<LateFeeRule>& lateFeeRules()
{
    static const DatedRule<LateFeeRule> rule{
        {QDate(), {0.0025, 25, false}, "NV 142/1994 Sb."},
        // The general fee ended with the old civil code; older delays keep it.
        {QDate(2014, 1, 1), {0.0025, 25, true}, "zák. 89/2012 Sb. (zrušení zák. 40/1964 Sb.)", "SECONDARY"},
    };
    return rule;
}

LateFeeRule lateFeeRuleAt(const QDate& date)
{
    return lateFeeRules().valueAt(date, LateFeeRule{});
}

const DatedRule<ChildMaintenanceRule>& childMaintenanceRules()
{
    // Delays that began before 1. 1. 2026 keep the rule of every other claim
    // (NV 517/2025 Sb., čl. II).
    static const DatedRule<ChildMaintenanceRule> rule{
        {QDate(), {0, 0}, "NV 517/2025 Sb., čl. II (dřívější prodlení jako ostatní pohledávky)", "VERIFIED"},
        {QDate(2026, 1, 1), {0.0025, 6}, "NV 351/2013 Sb., § 2 odst. 2 (NV 517/2025 Sb.)", "VERIFIED"},
    };
    return rule;
}

ChildMaintenanceRule childMaintenanceRuleOfDelay(const QDate& due)
{
    return childMaintenanceRules().valueAt(due.addDays(1), ChildMaintenanceRule{});
}

const DatedRule<RecoveryCostsRule>& recoveryCostsRules()
{
    // NV 180/2013 Sb. gave the costs only where the delay began after the
    // day it took effect (čl. II bod 2), so from 2. 7. 2013; the figure
    // passed unchanged into NV 351/2013 Sb.
    static const DatedRule<RecoveryCostsRule> rule{
        {QDate(), {0}, "NV 180/2013 Sb., čl. II bod 2 (dřívější prodlení bez nákladů)", "VERIFIED"},
        {QDate(2013, 7, 2), {1200}, "NV 142/1994 Sb., § 2a (NV 180/2013 Sb.)", "VERIFIED"},
        {QDate(2014, 1, 1), {1200}, "NV 351/2013 Sb., § 3", "VERIFIED"},
    };
    return rule;
}

RecoveryCostsRule recoveryCostsOfDelay(const QDate& due)
{
    return recoveryCostsRules().valueAt(due.addDays(1), RecoveryCostsRule{});
}

QString recoveryCostsTooEarlyMessage()
{
    return QString::fromUtf8("Náklady spojené s uplatněním pohledávky (1 200 Kč) náleží jen u prodlení, "
                             "které začalo po 1. 7. 2013 (nařízení vlády č. 180/2013 Sb.). "
                             "Zrušte zaškrtnutí nebo opravte datum splatnosti.");
}

QString recoveryCostsNotForMaintenanceMessage()
{
    return QString::fromUtf8("Náklady spojené s uplatněním pohledávky (1 200 Kč) náleží jen u závazku mezi "
                             "podnikateli nebo u závazku podnikatele dodat zboží či poskytnout službu za úplatu "
                             "veřejnému zadavateli (§ 1972 a § 1963 občanského zákoníku, § 3 nařízení vlády "
                             "č. 351/2013 Sb.); u výživného pro dítě je uplatnit nelze.");
}

namespace {

QString regimeText(const StatutoryRegime& r)
{
    QString text;
    switch (r.source) {
    case RateSource::DiscountAtDate:
        text = QString::fromUtf8("diskontní sazba ČNB ke dni");
        break;
    case RateSource::RepoAtDate:
        text = QString::fromUtf8("repo sazba ČNB ke dni");
        break;
    case RateSource::RepoEndOfPreviousHalfYear:
        text = QString::fromUtf8("repo sazba ČNB k poslednímu dni předchozího pololetí");
        break;
    case RateSource::RepoStartOfHalfYear:
        text = QString::fromUtf8("repo sazba ČNB k prvnímu dni pololetí");
        break;
    }
    if (r.factor != 1)
        text = cz::formatGeneral(r.factor) + QString::fromUtf8(" × ") + text;
    if (r.margin != 0)
        text += QString::fromUtf8(" + ") + cz::formatGeneral(r.margin) + QString::fromUtf8(" p. b.");
    text += r.halfYears ? QString::fromUtf8("; po kalendářních pololetích")
                        : QString::fromUtf8("; jedna sazba za celé prodlení");
    if (r.byFirstDayOfDelay)
        text += QString::fromUtf8("; podle prvního dne prodlení");
    return text;
}

} // namespace

QString lateFeeEndedWarning()
{
    return QString::fromUtf8("Obecný poplatek z prodlení se použije jen na prodlení, které začalo před 1. 1. 2014. "
                             "Poplatek byl spočítán, ověřte, zda se na pohledávku vztahuje.");
}

QList<LawTable> lawTables()
{
    return {
        describeRule<StatutoryRegime>(QString::fromUtf8("Zákonný úrok z prodlení"), statutoryRegimes(), regimeText),
        describeRule<LateFeeRule>(QString::fromUtf8("Poplatek z prodlení"), lateFeeRules(),
                                  [](const LateFeeRule& r) {
                                      return cz::formatGeneral(r.perDay * 1000)
                                             + QString::fromUtf8(" ‰ denně, nejméně ")
                                             + cz::formatGeneral(r.monthlyMinimum) + QString::fromUtf8(" Kč za měsíc")
                                             + (r.ended
                                                    ? QString::fromUtf8("; jen pro prodlení započaté před tímto dnem")
                                                    : QString());
                                  }),
        describeRule<ChildMaintenanceRule>(
            QString::fromUtf8("Úrok z prodlení u výživného pro dítě"), childMaintenanceRules(),
            [](const ChildMaintenanceRule& r) {
                if (!r.applies())
                    return QString::fromUtf8("jako zákonný úrok z prodlení");
                return cz::formatGeneral(r.perDay * 1000) + QString::fromUtf8(" ‰ dlužné částky denně po dobu prvních ")
                       + QString::number(r.months)
                       + QString::fromUtf8(" měsíců prodlení, pak zákonný úrok; podle prvního dne prodlení");
            }),
        describeRule<RecoveryCostsRule>(
            QString::fromUtf8("Náklady spojené s uplatněním pohledávky"), recoveryCostsRules(),
            [](const RecoveryCostsRule& r) {
                if (r.amount <= 0)
                    return QString::fromUtf8("nenáleží");
                return cz::formatGeneral(r.amount)
                       + QString::fromUtf8(" Kč za každou pohledávku mezi podnikateli; podle prvního dne prodlení");
            }),
    };
}

} // namespace interest
