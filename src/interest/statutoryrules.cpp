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
        // NV 517/2025 Sb. reworded § 2 from 1. 1. 2026; its content could not
        // be read, so this row stays in force until it is.
        {QDate(2014, 1, 1), {RateSource::RepoStartOfHalfYear, 1, 8, false, true}, "NV 351/2013 Sb., § 2", "SECONDARY"},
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
                                      return cz::formatGeneral(r.perDay * 1000) + QString::fromUtf8(" ‰ denně, nejméně ")
                                          + cz::formatGeneral(r.monthlyMinimum) + QString::fromUtf8(" Kč za měsíc")
                                          + (r.ended ? QString::fromUtf8("; jen pro prodlení započaté před tímto dnem")
                                                     : QString());
                                  }),
    };
}

} // namespace interest
