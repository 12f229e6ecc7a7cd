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
        {QDate(2010, 7, 1), {RateSource::RepoEndOfPreviousHalfYear, 1, 7, false, false}, "NV 33/2010 Sb.", "VERIFIED"},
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
        {QDate(), {0.0025, 25}, "NV 142/1994 Sb."},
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

QList<LawTable> lawTables()
{
    return {
        describeRule<StatutoryRegime>(QString::fromUtf8("Zákonný úrok z prodlení"), statutoryRegimes(), regimeText),
        describeRule<LateFeeRule>(QString::fromUtf8("Poplatek z prodlení"), lateFeeRules(),
                                  [](const LateFeeRule& r) {
                                      return cz::formatGeneral(r.perDay * 1000) + QString::fromUtf8(" ‰ denně, nejméně ")
                                          + cz::formatGeneral(r.monthlyMinimum) + QString::fromUtf8(" Kč za měsíc");
                                  }),
    };
}

} // namespace interest
