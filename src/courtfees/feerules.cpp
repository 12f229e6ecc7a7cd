#include "courtfees/feerules.h"

#include "courtfees/schedules.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/money.h"

#include <algorithm>
#include <cmath>

namespace courtfees {

namespace {

// Beyond this A every percentage rule already stands at its maximum or at the
// general limit (1 % of it is far above 2 000 000), so a larger amount is
// taken as this one; it keeps A × 5 well inside 64 bits.
constexpr double kLargestAmount = 1e15;

qint64 atLeast(qint64 fee, qint64 minimum)
{
    return std::max(fee, minimum);
}

qint64 atMost(qint64 fee, qint64 maximum)
{
    return std::min(fee, maximum);
}

qint64 wholeBase(double base)
{
    return qint64(std::clamp(base, -kLargestAmount, kLargestAmount));
}

// --- The first schedule (fee obligations before 1. 9. 2011) -----------------

QString codeAt(const ChoiceTree& tree, int position)
{
    return tree.isValidPosition(position) ? tree.node(position).outline : QString();
}

qint64 base(const ProceedingsNumbers& n)
{
    return wholeBase(n.base);
}

// What a node of the proceedings schedule asks for and how the first schedule
// computes its fee (nullptr: the node's value in the tree). A node not listed
// asks for nothing and is charged its value in the tree.
struct ProceedingsItem {
    const char* code;
    ProceedingsInput input;
    double (*firstScheduleFee)(const ProceedingsNumbers&);
};

const QList<ProceedingsItem>& proceedingsItems()
{
    using In = ProceedingsInput;
    using N = ProceedingsNumbers;
    static const QList<ProceedingsItem> items{
        {"1.1.1", In::Amount,
         [](const N& n) { return double(atMost(atLeast(percentOfAmount(base(n), 1), 300), 10'000)); }},
        {"1.3", In::RealEstatesAndEnterprises, [](const N& n) { return 1'000 + 3'000 * n.amount + 10'000 * n.count; }},
        {"1.4.1", In::Amount, [](const N& n) { return double(atLeast(percentOfAmount(base(n), 1), 200)); }},
        {"1.4.2", In::Count, [](const N& n) { return n.count * 500; }},
        {"1.4.3", In::Count, [](const N& n) { return n.count * 100; }},
        // Limited before it is halved, raised after: A = 10 000 gives 200,
        // halved to 100, raised to 300. The limited value is a multiple of
        // ten, so the half is whole.
        {"1.6.1.1", In::Amount,
         [](const N& n) { return double(atLeast(atMost(percentOfAmount(base(n), 2), 50'000) / 2, 300)); }},
        {"1.6.4.1", In::Amount,
         [](const N& n) { return double(atMost(atLeast(percentOfAmount(base(n), 2), 300), 50'000)); }},
        {"1.8.1", In::Amount, [](const N& n) { return double(atLeast(percentOfAmount(base(n), 4), 600)); }},
        {"1.8.2.1", In::RealEstatesAndEnterprises, [](const N& n) { return 3'000 * n.amount + 10'000 * n.count; }},
        {"2.2.1", In::Amount,
         [](const N& n) { return double(atMost(atLeast(percentOfAmount(base(n), 2), 300), 20'000)); }},
        {"4.1.2", In::Amount,
         [](const N& n) { return double(base(n) <= 30'000 ? 300 : atMost(percentOfAmount(base(n), 1), 20'000)); }},
        {"4.1.5.1", In::Amount, [](const N& n) { return double(atLeast(percentOfAmount(base(n), 4), 600)); }},
        {"4.1.5.2", In::Count, [](const N& n) { return n.count * 3'000; }},
        {"4.1.5.3", In::Count, [](const N& n) { return n.count * 10'000; }},
        // Added by later schedules: no fee of the first schedule.
        {kElectronicPaymentOrderCode, In::Amount, nullptr},
        {"1.2.5.5", In::Count, nullptr},
        {"1.8.3", In::Amount, nullptr},
        {"1.9.1", In::Amount, nullptr},
        {"4.1.8", In::Amount, nullptr},
    };
    return items;
}

const ProceedingsItem* proceedingsItem(int position)
{
    const QString code = codeAt(proceedingsSchedule(), position);
    for (const ProceedingsItem& item : proceedingsItems())
        if (code == QLatin1String(item.code))
            return &item;
    return nullptr;
}

// The acts charged per page, document or medium (items 6 and 7 of the first
// schedule; items 31 and 32 of the later ones).
bool chargedPerUnit(const QString& code)
{
    static const QStringList codes{
        QStringLiteral("6.1"), QStringLiteral("6.1.1"), QStringLiteral("6.2"), QStringLiteral("6.2.1"),
        QStringLiteral("6.3"), QStringLiteral("6.3.1"), QStringLiteral("6.4"), QStringLiteral("6.4.1"),
        QStringLiteral("7.1"), QStringLiteral("7.2"),   QStringLiteral("20"),  QStringLiteral("21"),
    };
    return codes.contains(code);
}

double firstScheduleFee(int position, const ProceedingsNumbers& n)
{
    if (const ProceedingsItem* item = proceedingsItem(position); item && item->firstScheduleFee)
        return item->firstScheduleFee(n);
    const ChoiceTree& tree = proceedingsSchedule();
    if (!tree.isValidPosition(position) || tree.isCategory(position))
        return 0;
    return tree.node(position).value;
}

// --- The later wordings, in hellers so that nothing drifts -------------------

// A fee computed exactly in hellers, finished by the base rounding of its day:
// rounded up to whole tens of crowns while the base was cut to hundreds, as
// it stands once the base is rounded up to tens.
qint64 finish(qint64 hellers, BaseRounding rounding)
{
    if (rounding == BaseRounding::CutToHundreds)
        return money::RoundUpToTens(hellers, 100) * 100;
    return hellers;
}

constexpr qint64 crowns(qint64 value)
{
    return value * 100;
}

// x % of A in hellers is A × x.
qint64 percent(qint64 a, int rate, BaseRounding rounding)
{
    return finish(a * rate, rounding);
}

// Item 1 (and the items that refer to it): up to 20 000: 1 000; up to
// 40 000 000: 5 %; above: 2 000 000 + 1 % of the part above 40 000 000, the
// part above 250 000 000 not counted.
qint64 moneyClaimScale(qint64 a, BaseRounding rounding)
{
    constexpr qint64 kFlatUpTo = 20'000;
    constexpr qint64 kFivePercentUpTo = 40'000'000;
    constexpr qint64 kCountedUpTo = 250'000'000;
    if (a <= kFlatUpTo)
        return crowns(1'000);
    if (a <= kFivePercentUpTo)
        return percent(a, 5, rounding);
    const qint64 over = std::min(a, kCountedUpTo) - kFivePercentUpTo;
    return finish(crowns(2'000'000) + over, rounding);
}

qint64 amountRuleHellers(FeeRule rule, qint64 a, BaseRounding rounding)
{
    switch (rule) {
    case FeeRule::MoneyClaim2011:
    case FeeRule::Enforcement2013:
        return moneyClaimScale(a, rounding);
    case FeeRule::PaymentOrder2011:
        return a <= 20'000 ? crowns(800) : percent(a, 4, rounding);
    case FeeRule::PaymentOrder2013:
        if (a <= 10'000)
            return crowns(400);
        return a <= 20'000 ? crowns(800) : percent(a, 4, rounding);
    case FeeRule::Maintenance2011:
        return a <= 50'000 ? crowns(500) : atMost(percent(a, 1, rounding), crowns(15'000));
    case FeeRule::Maintenance2026:
        if (a <= 50'000)
            return crowns(3'000);
        return atMost(finish(crowns(3'000) + (a - 50'000), rounding), crowns(15'000));
    case FeeRule::Deposit2011:
        return a <= 25'000 ? crowns(250) : percent(a, 1, rounding);
    case FeeRule::Settlement2011:
        return a <= 25'000 ? crowns(500) : atMost(percent(a, 2, rounding), crowns(30'000));
    case FeeRule::Enforcement2011:
        return a <= 25'000 ? crowns(500) : atMost(percent(a, 2, rounding), crowns(75'000));
    case FeeRule::SecondEnforcement2011:
        // Every step above is a whole number of tens of hellers, so the half is whole.
        return atLeast(amountRuleHellers(FeeRule::Enforcement2011, a, rounding) / 2, crowns(500));
    case FeeRule::SecondEnforcement2013:
        return atLeast(moneyClaimScale(a, rounding) / 2, crowns(500));
    case FeeRule::NonPecuniary2011:
        return a <= 200'000 ? crowns(2'000) : percent(a, 1, rounding);
    case FeeRule::Knockdown2013:
        return a <= 250'000 ? crowns(5'000) : atMost(percent(a, 2, rounding), crowns(100'000));
    default:
        return 0;
    }
}

bool takesBase(FeeRule rule)
{
    switch (rule) {
    case FeeRule::MoneyClaim2011:
    case FeeRule::Enforcement2013:
    case FeeRule::PaymentOrder2011:
    case FeeRule::PaymentOrder2013:
    case FeeRule::Maintenance2011:
    case FeeRule::Maintenance2026:
    case FeeRule::Deposit2011:
    case FeeRule::Settlement2011:
    case FeeRule::Enforcement2011:
    case FeeRule::SecondEnforcement2011:
    case FeeRule::SecondEnforcement2013:
    case FeeRule::NonPecuniary2011:
    case FeeRule::Knockdown2013:
        return true;
    default:
        return false;
    }
}

// The scale of item 1 carries its own top (the part above 250 000 000 is not
// counted), which § 6a odst. 7 leaves in force.
bool hasItsOwnTop(FeeRule rule)
{
    return rule == FeeRule::MoneyClaim2011 || rule == FeeRule::Enforcement2013
           || rule == FeeRule::SecondEnforcement2013;
}

double versionFee(const NodeVersion& v, const ProceedingsNumbers& n)
{
    switch (v.rule) {
    case FeeRule::Fixed:
        return v.value;
    case FeeRule::PerUnit:
        return v.value * n.count;
    case FeeRule::NoFee:
        return 0;
    case FeeRule::Coownership2011:
        return 2'000 + 5'000 * n.amount + 15'000 * n.count;
    case FeeRule::RealEstates2011:
        return 5'000 * n.amount + 15'000 * n.count;
    default: {
        const BaseRounding rounding = baseRoundings().valueAt(n.date, BaseRounding::CutToHundreds);
        return double(amountRuleHellers(v.rule, wholeBase(n.base), rounding)) / 100;
    }
    }
}

double limitOn(const QDate& date)
{
    return feeLimits().valueAt(date, kFeeLimit);
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The notes a row resting on version `v` carries.
QStringList versionNotes(const NodeVersion& v, const QDate& date)
{
    QStringList notes;
    if (v.note)
        notes << text(v.note);
    if (lawmarks::needsNotice(v.mark))
        notes << lawmarks::unverifiedNote(
            QStringLiteral("%1 od %2, %3").arg(text(v.text), cz::formatDate(v.from), text(v.law)));
    if (takesBase(v.rule)) {
        using Row = DatedRule<BaseRounding>::Row;
        const Row* rounding = baseRoundings().rowAt(date);
        if (rounding && lawmarks::needsNotice(rounding->mark))
            notes << lawmarks::unverifiedNote(
                QStringLiteral("zaokrouhlení základu poplatku na celé desítky korun nahoru od %1, %2")
                    .arg(cz::formatDate(rounding->from), text(rounding->law)));
    }
    return notes;
}

} // namespace

const DatedRule<BaseRounding>& baseRoundings()
{
    // 458/2011 gave § 6 odst. 7 the rounding of the base up to tens and § 5
    // the fee as base × rate, both from 1. 1. 2014: from that day the fee
    // itself is not rounded.
    static const DatedRule<BaseRounding> rule{
        {QDate(), BaseRounding::CutToHundreds, "zák. 549/1991 Sb."},
        {kSchedule2014, BaseRounding::UpToTens,
         "zák. 549/1991 Sb. ve znění zák. 458/2011 Sb. (čl. XXXVII body 2 a 3, účinnost čl. XCV odst. 2), "
         "§ 5 a § 6 odst. 7",
         "VERIFIED"},
    };
    return rule;
}

const DatedRule<double>& feeLimits()
{
    static const DatedRule<double> rule{
        {QDate(), kFeeLimit, "zák. 549/1991 Sb."},
        {kSchedule2011, 2'000'000, "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb. (čl. I bod 5), § 6a odst. 7",
         "VERIFIED"},
    };
    return rule;
}

double roundUpToTens(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    const double clamped = std::clamp(amount, -kLargestAmount, kLargestAmount);
    if (const auto f = money::decimalFraction(clamped)) {
        // ceil(numerator / (denominator × 10)) × 10, exactly.
        const money::Wide step = money::Wide(f->denominator) * 10;
        const money::Wide n = f->numerator;
        money::Wide q = n / step;
        if (n % step != 0 && n > 0)
            ++q;
        return double(qint64(q * 10));
    }
    return std::ceil(clamped / 10) * 10;
}

double percentBase(double amount, const QDate& date)
{
    if (baseRoundings().valueAt(date, BaseRounding::CutToHundreds) == BaseRounding::UpToTens)
        return roundUpToTens(amount);
    return cutToHundreds(amount);
}

QString baseText(double base, const QDate& date)
{
    QString out = QStringLiteral("základ %1 Kč").arg(cz::formatCourtAmount(base));
    const DatedRule<BaseRounding>::Row* rounding = baseRoundings().rowAt(date);
    if (rounding && rounding->value == BaseRounding::UpToTens)
        out += QStringLiteral(", § 6 odst. 7");
    return out;
}

namespace {

// The first day of a node added after the first schedule is that of its
// oldest version; the nodes of the first schedule have none.
QDate firstDayOf(const ChoiceTree& tree, const QList<NodeVersion>& versions, int firstScheduleNodes, int position)
{
    if (position < firstScheduleNodes || !tree.isValidPosition(position))
        return {};
    QDate first;
    for (const NodeVersion& v : versions)
        if (tree.node(position).outline == QLatin1String(v.code) && (!first.isValid() || v.from < first))
            first = v.from;
    return first;
}

QString laterNodeMessage(const ChoiceTree& tree, int position, const QDate& first)
{
    return text("Položku „%1“ lze počítat až pro podání od %2.")
        .arg(tree.plainText(position), cz::formatCourtDate(first));
}

} // namespace

QDate firstDay(int position)
{
    return firstDayOf(proceedingsSchedule(), proceedingsVersions(), kFirstScheduleProceedingsNodes, position);
}

QDate actFirstDay(int position)
{
    return firstDayOf(actsSchedule(), actsVersions(), kFirstScheduleActsNodes, position);
}

QString paymentOrderBeforeItsDayMessage()
{
    return text("Poplatek za elektronický platební rozkaz lze počítat až pro podání od 1. 9. 2011.");
}

QString firstDayMessage(int position)
{
    const QString code = codeAt(proceedingsSchedule(), position);
    if (code == QLatin1String(kElectronicPaymentOrderCode))
        return paymentOrderBeforeItsDayMessage();
    if (code == QLatin1String(kDivorceByAgreementCode) || code == QLatin1String(kDivorceOtherCode))
        return text("Poplatek za návrh na rozvod manželství lze v této položce počítat až pro podání od 1. 9. 2011.");
    return laterNodeMessage(proceedingsSchedule(), position, firstDay(position));
}

QString actFirstDayMessage(int position)
{
    return laterNodeMessage(actsSchedule(), position, actFirstDay(position));
}

QStringList proceedingsNotes(int position, const QDate& date)
{
    const NodeVersion* v = versionAt(proceedingsVersions(), codeAt(proceedingsSchedule(), position), date);
    return v ? versionNotes(*v, date) : QStringList();
}

QStringList actNotes(int position, const QDate& date)
{
    const NodeVersion* v = versionAt(actsVersions(), codeAt(actsSchedule(), position), date);
    return v ? versionNotes(*v, date) : QStringList();
}

namespace {

QString shortened(const QString& s)
{
    constexpr int kMax = 110;
    return s.size() <= kMax ? s : s.left(kMax - 1) + QChar(0x2026);
}

QString firstScheduleValueText(const ChoiceTree& tree, int position)
{
    const int value = tree.node(position).value;
    if (value > 0)
        return QStringLiteral("%1 Kč").arg(cz::formatGeneral(value));
    return text("podle původního sazebníku");
}

void appendNodeTables(QList<LawTable>& out, const char* scheduleName, const ChoiceTree& tree,
                      const QList<NodeVersion>& versions, QDate (*laterNodesFirstDay)(int))
{
    for (int p = 0; p < tree.size(); ++p) {
        QList<LawTableRow> rows;
        for (const NodeVersion& v : versions)
            if (tree.node(p).outline == QLatin1String(v.code))
                rows.append({v.from, text(v.text), text(v.law), text(v.mark)});
        if (rows.isEmpty())
            continue;
        if (!laterNodesFirstDay(p).isValid())
            rows.prepend({QDate(), firstScheduleValueText(tree, p), text("zák. 549/1991 Sb."), QString()});
        // A short node text ("v ostatních případech") says little alone: its path does.
        const QString name = tree.node(p).text.size() < 40 ? tree.description(p) : tree.node(p).text;
        out.append({QStringLiteral("%1 %2 (%3): %4")
                        .arg(text(scheduleName), QString::number(p), tree.node(p).outline, shortened(name)),
                    rows});
    }
}

} // namespace

QList<LawTable> lawTables()
{
    QList<LawTable> out{
        describeRule<BaseRounding>(text("Soudní poplatek: základ procentního poplatku"), baseRoundings(),
                                   [](const BaseRounding& r) {
                                       return r == BaseRounding::CutToHundreds
                                                  ? text("částka useknutá na celé stovky dolů, poplatek zaokrouhlený "
                                                         "na celé desítky nahoru")
                                                  : text("částka zaokrouhlená na celé desítky nahoru, poplatek = "
                                                         "základ × sazba");
                                   }),
        describeRule<double>(text("Soudní poplatek: nejvyšší částka poplatku"), feeLimits(),
                             [](const double& limit) { return QStringLiteral("%1 Kč").arg(cz::formatAmount(limit)); }),
    };
    // "pozice" is the node's place in the program's tree; "položka" is the law's item number.
    appendNodeTables(out, "Soudní poplatky za řízení, pozice", proceedingsSchedule(), proceedingsVersions(), &firstDay);
    appendNodeTables(out, "Soudní poplatky za úkony, pozice", actsSchedule(), actsVersions(), &actFirstDay);
    return out;
}

ProceedingsInput proceedingsInput(int position)
{
    const ProceedingsItem* item = proceedingsItem(position);
    return item ? item->input : ProceedingsInput::None;
}

bool actTakesCount(int position)
{
    return chargedPerUnit(codeAt(actsSchedule(), position));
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

FeeResult proceedingsFee(int position, const ProceedingsNumbers& n)
{
    FeeResult result;
    const NodeVersion* v = versionAt(proceedingsVersions(), proceedingsSchedule().node(position).outline, n.date);
    if (!v) {
        result.fee = std::min(firstScheduleFee(position, n), kFeeLimit);
        return result;
    }
    const double fee = versionFee(*v, n);
    result.fee = hasItsOwnTop(v->rule) ? fee : std::min(fee, limitOn(n.date));
    result.notes = proceedingsNotes(position, n.date);
    return result;
}

FeeResult actFee(int position, double count, const QDate& date)
{
    FeeResult result;
    const ChoiceTree& tree = actsSchedule();
    if (!tree.isValidPosition(position) || tree.isCategory(position))
        return result;
    const NodeVersion* v = versionAt(actsVersions(), tree.node(position).outline, date);
    if (!v) {
        const int value = tree.node(position).value;
        result.fee = std::min(actTakesCount(position) ? count * value : double(value), kFeeLimit);
        return result;
    }
    ProceedingsNumbers n;
    n.count = count;
    n.date = date;
    result.fee = std::min(versionFee(*v, n), limitOn(date));
    result.notes = actNotes(position, date);
    return result;
}

} // namespace courtfees
