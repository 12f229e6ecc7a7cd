#include "courtfees/feerules.h"

#include "courtfees/schedules.h"
#include "shell/money.h"

#include <algorithm>
#include <cmath>

namespace courtfees {

namespace {

// Beyond this A every percentage rule already stands at its maximum or at
// kFeeLimit (1 % of it is far above 1 000 000), so a larger amount is taken
// as this one; it keeps A × 4 well inside 64 bits.
constexpr double kLargestAmount = 1e15;

qint64 atLeast(qint64 fee, qint64 minimum)
{
    return std::max(fee, minimum);
}

qint64 atMost(qint64 fee, qint64 maximum)
{
    return std::min(fee, maximum);
}

qint64 wholeHundreds(double amountHundreds)
{
    return qint64(std::clamp(amountHundreds, -kLargestAmount, kLargestAmount));
}

bool from2011(const QDate& date)
{
    return date.isValid() && date >= kSchedule2011;
}

qint64 tieredMoneyClaimFee(qint64 a)
{
    constexpr qint64 kFlatUpTo = 20'000;
    constexpr qint64 kFivePercentUpTo = 40'000'000;
    constexpr qint64 kCountedUpTo = 250'000'000;
    if (a <= kFlatUpTo)
        return 1'000;
    if (a <= kFivePercentUpTo)
        return percentOfAmount(a, 5);
    // 2 000 000 + 1 % of (A − 40 000 000), exactly, then up to tens.
    const qint64 over = std::min(a, kCountedUpTo) - kFivePercentUpTo;
    return money::RoundUpToTens(2'000'000 * 100 + over, 100);
}

// The rules that take the amount A.
qint64 amountFee(int position, qint64 a)
{
    switch (position) {
    case 2:
        return atMost(atLeast(percentOfAmount(a, 1), 300), 10'000);
    case 13:
        return atLeast(percentOfAmount(a, 1), 200);
    case 19:
        // Limited before it is halved, raised after: A = 10 000 gives 200,
        // halved to 100, raised to 300. The limited value is a multiple of
        // ten, so the half is whole.
        return atLeast(atMost(percentOfAmount(a, 2), 50'000) / 2, 300);
    case 26:
        return atMost(atLeast(percentOfAmount(a, 2), 300), 50'000);
    case 32:
    case 58:
        return atLeast(percentOfAmount(a, 4), 600);
    case 39:
        return atMost(atLeast(percentOfAmount(a, 2), 300), 20'000);
    case 54:
        if (a <= 30'000)
            return 300;
        return atMost(percentOfAmount(a, 1), 20'000);
    default:
        return 0;
    }
}

double limited(double fee)
{
    return std::min(fee, kFeeLimit);
}

} // namespace

const DatedRule<MoneyClaimScale>& moneyClaimScales()
{
    static const DatedRule<MoneyClaimScale> rule{
        {QDate(), MoneyClaimScale::FourPercent, "zák. 549/1991 Sb., položka 1"},
        {QDate(2011, 9, 1), MoneyClaimScale::Tiered2011, "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 1",
         "SECONDARY"},
    };
    return rule;
}

bool valueUnverifiedAfter2011(bool actsSchedule, int position, const QDate& date)
{
    if (!from2011(date))
        return false;
    if (actsSchedule)
        return true;
    // Administrative-court items and the appeals, except the appeal on a
    // money claim, which follows the money-claim scale.
    return position >= 41 && position < kElectronicPaymentOrder && position != 58;
}

QString unverifiedNotice()
{
    return QString::fromUtf8("Hodnota sazebníku soudních poplatků po 1. 9. 2011 není pro tuto položku ověřena; "
                             "použita je hodnota sazebníku platná před tímto dnem.");
}

QString paymentOrderBeforeItsDayMessage()
{
    return QString::fromUtf8("Poplatek za elektronický platební rozkaz lze počítat až pro podání od 1. 9. 2011.");
}

QList<LawTable> lawTables()
{
    const auto since2011 = [](const char* name, const char* value) {
        return LawTable{QString::fromUtf8(name),
                        {{QDate(), QString::fromUtf8("podle původního sazebníku"), QString::fromUtf8("zák. 549/1991 Sb."),
                          QString()},
                         {kSchedule2011, QString::fromUtf8(value),
                          QString::fromUtf8("zák. 549/1991 Sb. ve znění zák. 218/2011 Sb."),
                          QStringLiteral("SECONDARY")}}};
    };
    return {describeRule<MoneyClaimScale>(
        QString::fromUtf8("Soudní poplatek z peněžitého plnění (položka 1)"), moneyClaimScales(),
        [](const MoneyClaimScale& s) {
            return s == MoneyClaimScale::FourPercent
                ? QString::fromUtf8("4 % z částky, nejméně 600 Kč, nejvýše 1 000 000 Kč")
                : QString::fromUtf8("do 20 000 Kč: 1 000 Kč; do 40 000 000 Kč: 5 %; nad: 2 000 000 Kč + 1 % "
                                    "z částky nad 40 000 000 Kč (část nad 250 000 000 Kč se nepočítá)");
        }),
            since2011("Elektronický platební rozkaz (položka 72)", "do 10 000 Kč: 400 Kč; do 20 000 Kč: 800 Kč; nad: 4 %"),
            since2011("Předběžné opatření (položka 37)", "1 000 Kč"),
            since2011("Nepeněžité plnění, ostatní (položka 35)", "2 000 Kč"),
            since2011("Nemovitost, podnik (položka 34)", "5 000 Kč za nemovitost, 15 000 Kč za podnik"),
            since2011("Vypořádání SJM a spoluvlastnictví (položka 11)", "2 000 Kč"),
            since2011("Smír, peněžité plnění (položka 39)", "do 25 000 Kč: 500 Kč; nad: 2 %, nejvýše 30 000 Kč"),
            LawTable{QString::fromUtf8("Správní věci, odvolání, dovolání a úkony soudu"),
                     {{kSchedule2011, QString::fromUtf8("hodnota původního sazebníku, s upozorněním"),
                       QString::fromUtf8("zák. 549/1991 Sb."), QStringLiteral("UNVERIFIED")}}},
    };
}

ProceedingsInput proceedingsInput(int position)
{
    switch (position) {
    case 2: case 13: case 19: case 26: case 32: case 39: case 54: case 58: case kElectronicPaymentOrder:
        return ProceedingsInput::Amount;
    case 14: case 15: case 59: case 60:
        return ProceedingsInput::Count;
    case 11: case 34:
        return ProceedingsInput::RealEstatesAndEnterprises;
    default:
        return ProceedingsInput::None;
    }
}

bool actTakesCount(int position)
{
    return (position >= 6 && position <= 13) || position == 15 || position == 16;
}

double cutToHundreds(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    const double magnitude = std::fabs(amount);
    double hundreds = std::trunc(magnitude / 100);
    // The division rounds; for a magnitude a hair below a multiple of 100 the
    // quotient can come out whole one too high.
    if (hundreds * 100 > magnitude)
        hundreds -= 1;
    const double cut = hundreds * 100;
    return amount < 0 ? -cut : cut;
}

qint64 percentOfAmount(qint64 amountHundreds, int percent)
{
    return money::RoundUpToTens(amountHundreds * percent, 100);
}

double proceedingsFee(int position, const ProceedingsNumbers& n)
{
    switch (position) {
    case 14:
        return limited(n.count * 500);
    case 15:
        return limited(n.count * 100);
    case 59:
        return limited(n.count * 3'000);
    case 60:
        return limited(n.count * 10'000);
    case 11:
        if (from2011(n.date))
            return 2'000;
        return limited(1'000 + 3'000 * n.amount + 10'000 * n.count);
    case 34:
        if (from2011(n.date))
            return 5'000 * n.amount + 15'000 * n.count;
        return limited(3'000 * n.amount + 10'000 * n.count);
    case 35:
        if (from2011(n.date))
            return 2'000;
        break;
    case 37:
        if (from2011(n.date))
            return 1'000;
        break;
    default:
        break;
    }
    if (proceedingsInput(position) == ProceedingsInput::Amount) {
        const qint64 a = wholeHundreds(n.amountHundreds);
        if ((position == 32 || position == 58)
            && moneyClaimScales().valueAt(n.date, MoneyClaimScale::FourPercent) == MoneyClaimScale::Tiered2011)
            return double(tieredMoneyClaimFee(a)); // its own top replaces the general limit
        if (position == kElectronicPaymentOrder)
            return double(a <= 10'000 ? 400 : a <= 20'000 ? 800 : percentOfAmount(a, 4));
        if (position == 39 && from2011(n.date))
            return double(a <= 25'000 ? 500 : atMost(percentOfAmount(a, 2), 30'000));
        return limited(double(amountFee(position, a)));
    }
    const ChoiceTree& tree = proceedingsSchedule();
    if (!tree.isValidPosition(position) || tree.isCategory(position))
        return 0;
    return limited(tree.node(position).value);
}

double actFee(int position, double count)
{
    const ChoiceTree& tree = actsSchedule();
    if (!tree.isValidPosition(position) || tree.isCategory(position))
        return 0;
    const int value = tree.node(position).value;
    return limited(actTakesCount(position) ? count * value : value);
}

} // namespace courtfees
