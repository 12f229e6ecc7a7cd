#include "fees/tariffform.h"

#include "fees/feecolumns.h"
#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/legalacts.h"
#include "fees/scales.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace fees {

namespace {

constexpr double kMaxCorrection = 300;
// Property management: a tenth of the annual income, at least the dated minimum.
constexpr double kPropertyIncomeDivisor = 10;

QDate validDate(const QString& text)
{
    const auto date = cz::tryParseDate(text);
    return date ? *date : QDate();
}

// The matter's enabled states; also run when kind 0 is chosen again and when
// the date changes (from 2025 some matters take the amount of the case).
void applyMatterStates(TariffForm& form)
{
    const TariffMatter* matter = tariffMatterAt(form.matter);
    const bool enabled = matter && !matter->isCategory();
    form.dateEnabled = enabled;
    form.noteEnabled = enabled;
    form.correctionEnabled = enabled;
    form.personsEnabled = enabled;
    form.addEnabled = enabled;
    form.valueEnabled = tariffMatterTakesAmount(form.matter, validDate(form.date));
}

// The day whose rates of § 14b an act takes: its own, but not before the
// first rates (an act before the motion may precede the day § 14b came).
QDate smallClaimRateDay(const QDate& actDate)
{
    return std::max(actDate, SmallClaimsFirstDay);
}

// The cash expenses proposed for the kind at the date: the lump sum of
// § 14b for its acts (its own for a further act), else that of § 13(4).
QString proposedExpenses(int kind, int stage, const QDate& date)
{
    if (kind == SmallClaimsKind) {
        const DatedRule<int>& rule = stage == SmallClaimFurther ? smallClaimFurtherActExpenses()
                                                                : smallClaimCashExpenses();
        if (!date.isValid())
            return QString::number(rule.rows().constLast().value);
        return QString::number(rule.valueAt(smallClaimRateDay(date), 0));
    }
    return date.isValid() ? QString::number(cashExpensesPerActAt(date)) : defaultCashExpensesText();
}

// Names a dated row whose figure was not verified, for the row's note.
template <typename T>
void noteIfUnverified(QStringList& notes, const typename DatedRule<T>::Row* row, const QString& what)
{
    if (row && lawmarks::needsNotice(row->mark))
        notes << lawmarks::unverifiedNote(
            what + (row->from.isValid() ? QString::fromUtf8(" od ") + cz::formatDate(row->from) : QString())
            + QString::fromUtf8(" (") + QString::fromUtf8(row->law ? row->law : "") + QStringLiteral(")"));
}

// What an act of § 14b was computed from, kept in the row's hidden column as
// JSON (locale-free), so that the cap can be applied again.
struct SmallClaimRecord {
    int stage = SmallClaimCivil;
    double tariffValue = 0;
    double fee = 0; // before the cap
    double expenses = 0;
    QDate date;
    QString description; // before the cap's words
};

QString smallClaimRecord(const SmallClaimRecord& act)
{
    const QJsonObject json{
        {QStringLiteral("stage"), act.stage},
        {QStringLiteral("value"), act.tariffValue},
        {QStringLiteral("fee"), act.fee},
        {QStringLiteral("expenses"), act.expenses},
        {QStringLiteral("date"), act.date.toString(Qt::ISODate)},
        {QStringLiteral("text"), act.description},
    };
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// nullopt for an empty cell and for one that is not such a record (a
// document edited by hand): that row is left as it stands.
std::optional<SmallClaimRecord> readSmallClaimRecord(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    SmallClaimRecord act;
    act.stage = json.value(QStringLiteral("stage")).toInt(-1);
    act.tariffValue = json.value(QStringLiteral("value")).toDouble();
    act.fee = json.value(QStringLiteral("fee")).toDouble();
    act.expenses = json.value(QStringLiteral("expenses")).toDouble();
    act.date = QDate::fromString(json.value(QStringLiteral("date")).toString(), Qt::ISODate);
    act.description = json.value(QStringLiteral("text")).toString();
    if (act.stage < 0 || act.stage >= kSmallClaimStageCount || !act.date.isValid())
        return std::nullopt;
    return act;
}

// § 14b(1): the rate of the band of the tariff value.
int smallClaimCivilRate(const SmallClaimRates& r, double value)
{
    if (value <= 10000)
        return r.upTo10000;
    if (value <= 30000)
        return r.upTo30000;
    return r.upTo50000;
}

} // namespace

QString tariffKindText(int kind)
{
    switch (kind) {
    case ActsKind:
        return QStringLiteral("výpočet mimosmluvní odměny za úkony právní služby");
    case PropertyKind:
        return QStringLiteral("za správu majetku");
    case SignaturesKind:
        return QStringLiteral("za prohlášení o pravosti podpisu");
    case SmallClaimsKind:
        return QString::fromUtf8("§ 14b – bagatelní pohledávky");
    }
    return QString();
}

QString smallClaimStageText(int stage, const QDate& date)
{
    // 258/2024 put a new paragraph 2 into § 14b: the later ones moved on by one.
    const bool before2025 = date.isValid() && date < QDate(2025, 1, 1);
    if (stage == SmallClaimEnforcement) {
        if (before2025)
            return QString::fromUtf8("výkon rozhodnutí - první porada s převzetím a přípravou zastoupení nebo návrh "
                                     "na zahájení řízení (§ 14b odst. 2)");
        return QString::fromUtf8("výkon rozhodnutí - úkon do podání návrhu na zahájení řízení včetně (§ 14b odst. 3)");
    }
    if (stage == SmallClaimFurther)
        return QString::fromUtf8("nalézací řízení - další úkon, sazba podle § 7 (§ 14b odst. %1)")
            .arg(before2025 ? 3 : 4);
    return QString::fromUtf8("nalézací řízení - úkon do podání návrhu na zahájení řízení včetně (§ 14b odst. 1)");
}

void resetTariffForm(TariffForm& form)
{
    form.matter = -1;
    form.date.clear();
    form.value.clear();
    form.note.clear();
    form.input.clear();
    form.correction = QStringLiteral("100");
    form.persons = QStringLiteral("1");
    form.smallClaimStage = SmallClaimCivil;
    form.begun.clear();
    form.act.clear();
    form.expenses = defaultCashExpensesText();
    form.kind = ActsKind;
    chooseTariffKind(form, ActsKind);
}

void chooseTariffKind(TariffForm& form, int kind)
{
    // The acts of § 14b have their own lump sum of cash expenses: entering or
    // leaving that kind proposes the lump sum of the new one.
    if ((kind == SmallClaimsKind) != (form.kind == SmallClaimsKind))
        form.expenses = proposedExpenses(kind, form.smallClaimStage, validDate(form.date));
    form.kind = kind;
    form.input.clear();
    form.smallClaimVisible = kind == SmallClaimsKind;
    // The shares of § 11 are those of the fee per act of kind 0.
    form.actVisible = kind == ActsKind;
    if (kind != ActsKind)
        form.act.clear();
    if (kind == ActsKind) {
        form.treeVisible = true;
        form.inputVisible = false;
        form.inputLabel.clear();
        form.valueVisible = true;
        form.personsEnabled = true;
        // The other kinds enable the inputs and the button; a category chosen
        // in the tree must disable them again.
        if (form.matter >= 0)
            applyMatterStates(form);
        else
            form.valueEnabled = false;
        return;
    }
    form.treeVisible = false;
    form.dateEnabled = true;
    form.correctionEnabled = true;
    form.noteEnabled = true;
    // Without this a category chosen before would leave "Přidat" disabled for
    // a computation that does not use the tree.
    form.addEnabled = true;
    if (kind == SmallClaimsKind) {
        // The tariff value of the claim is typed into the amount.
        form.inputVisible = false;
        form.inputLabel.clear();
        form.valueVisible = true;
        form.valueEnabled = true;
        form.personsEnabled = true;
        return;
    }
    form.inputVisible = true;
    form.inputLabel = kind == PropertyKind ? QStringLiteral("Roční příjem")
                                           : QStringLiteral("Počet ověřovaných podpisů");
    form.valueVisible = false;
    form.personsEnabled = false; // § 12(4) is a rule of acts of representation
}

namespace {

// A note that still holds the act's text in another wording takes the
// wording of `date`; a note the user changed stays.
void followActWording(TariffForm& form, const QDate& date)
{
    const LegalAct* current = legalActAt(form.act, date);
    if (!current)
        return;
    for (const auto& row : legalActLists().rows())
        for (const LegalAct& act : row.value)
            if (form.act == QLatin1String(act.code) && form.note == legalActText(act))
                form.note = legalActText(*current);
}

} // namespace

void chooseLegalAct(TariffForm& form, const QString& code)
{
    form.act = code;
    if (code.isEmpty())
        return;
    // The wording of the act's date names it; before a date, the current one.
    const LegalAct* act = legalActAt(code, validDate(form.date));
    if (!act)
        act = legalActAt(code, QDate());
    if (act)
        form.note = legalActText(*act);
}

void chooseTariffItem(TariffForm& form, int position)
{
    if (!tariffMatterAt(position))
        return;
    form.matter = position;
    applyMatterStates(form);
}

bool changeTariffDate(TariffForm& form)
{
    const auto date = cz::tryParseDate(form.date);
    if (!date)
        return false;
    if (form.kind == ActsKind && form.matter >= 0)
        applyMatterStates(form);
    if (!form.act.isEmpty())
        followActWording(form, *date);
    form.expenses = proposedExpenses(form.kind, form.smallClaimStage, *date);
    return true;
}

void chooseSmallClaimStage(TariffForm& form, int stage)
{
    // A further act has a lump sum of its own.
    if ((stage == SmallClaimFurther) != (form.smallClaimStage == SmallClaimFurther))
        form.expenses = proposedExpenses(form.kind, stage, validDate(form.date));
    form.smallClaimStage = stage;
}

static AddResult checkAndAddTariffRow(TariffForm& form, Calculation& calc, Messages& messages)
{
    AddResult result;
    const auto correctionRead = openAddWithCorrection(form.addEnabled, form.correction, kMaxCorrection, form.date, calc,
                                                      messages, result);
    if (!correctionRead)
        return result;
    const double correction = *correctionRead;
    if (form.kind == ActsKind && form.matter < 0) {
        messages.warning(QStringLiteral("Vyberte tarif."));
        return result;
    }
    // An act of the injured party not needed for the claim is valued without
    // an amount (from 2025).
    const bool amountOptional = form.kind == ActsKind && tariffAmountOptional(form.matter, validDate(form.date));
    if (form.valueEnabled && form.valueVisible && !amountOptional
        && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    const cz::NumberReading input = cz::readNumber(form.input); // beyond the range: refused below
    const bool noInput = input.fault == cz::NumberFault::NotANumber || input.value == -1.0;
    if (form.kind == PropertyKind && noInput) {
        messages.warning(QStringLiteral("Zadejte částku."));
        return result;
    }
    if (form.kind == SignaturesKind && noInput) {
        messages.warning(QStringLiteral("Zadejte počet."));
        return result;
    }
    const auto date = readActDate(form.date, messages, result);
    if (!date)
        return result;

    const bool actsKind = form.kind == ActsKind;
    const bool smallClaims = form.kind == SmallClaimsKind;
    int persons = 1;
    if (actsKind || smallClaims) {
        const QString typed = form.persons.trimmed();
        const auto count = typed.isEmpty() ? std::optional<long long>(1) : cz::tryParseInteger(typed);
        if (!count || *count < 1 || *count > 1000000) {
            messages.warning(QString::fromUtf8("Počet zastoupených osob musí být celé číslo od 1."));
            return result;
        }
        persons = int(*count);
    }

    std::optional<TariffValueSource> source;
    const LegalAct* act = nullptr;
    if (actsKind && !form.act.isEmpty()) {
        act = legalActAt(form.act, *date);
        if (!act) {
            const LegalAct* current = legalActAt(form.act, QDate());
            const QDate firstDay = legalActFirstDay(form.act);
            if (current && firstDay.isValid())
                messages.warning(QString::fromUtf8("Úkon podle %1 uvádí advokátní tarif až od %2; pro dřívější úkon "
                                                   "jej nelze vybrat. Nic nebylo přidáno.")
                                     .arg(QString::fromUtf8(current->provision), cz::formatDate(firstDay)));
            else
                messages.warning(QString::fromUtf8("Vybraný úkon advokátní tarif neuvádí. Nic nebylo přidáno."));
            return result;
        }
    }
    if (actsKind) {
        if (tariffMatterEnded(form.matter, *date)) {
            messages.warning(tariffMatterEndWarning(form.matter));
            return result;
        }
        source = tariffValueSourceAt(form.matter, *date);
        if (!source) {
            messages.warning(tariffMatterNotYetWarning(form.matter));
            return result;
        }
        // From 2025 some matters take the amount of the case: the date may
        // have made the amount necessary after the matter was chosen.
        if (source->rule.typed() && !source->rule.optional
            && !pageadd::required(form.value, "Zadejte částku.", messages))
            return result;
    }
    if (smallClaims) {
        // § 14b came for the proceedings begun from its first day, whatever
        // the day of the act (120/2014, čl. II).
        QDate begun = *date;
        if (!form.begun.trimmed().isEmpty()) {
            const auto typed = cz::tryParseDate(form.begun);
            if (!typed) {
                messages.warning(QString::fromUtf8("Chybně zadané datum zahájení řízení."));
                return result;
            }
            begun = *typed;
        }
        if (!smallClaimProceedings().valueAt(begun, false)) {
            messages.warning(
                QString::fromUtf8("Sazby podle § 14b advokátního tarifu platí jen v řízeních zahájených od "
                                  "1. 7. 2014 (vyhl. č. 120/2014 Sb., čl. II); v řízení zahájeném dříve "
                                  "se odměna určí podle § 7 (výpočet mimosmluvní odměny za úkony). Nic "
                                  "nebylo přidáno."));
            return result;
        }
    }

    // The inputs of the kind; a typed amount that is not a number stops here.
    double tariffValue = 0;
    double fee = 0;
    QString description;
    QStringList notes;
    try {
        switch (form.kind) {
        case PropertyKind: {
            const double income = cz::toNumber(form.input);
            fee = std::max(income / kPropertyIncomeDivisor, double(propertyMinimumFee().valueAt(*date, 0))) * correction
                  / 100;
            description = tariffKindText(PropertyKind);
            break;
        }
        case SignaturesKind: {
            const double count = cz::toNumber(form.input);
            fee = count * feePerSignature().valueAt(*date, 0) * correction / 100;
            description = tariffKindText(SignaturesKind);
            break;
        }
        case SmallClaimsKind: {
            tariffValue = cz::toNumber(form.value);
            if (tariffValue > kSmallClaimLimit) {
                messages.warning(QString::fromUtf8("Podle § 14b se odměna určí jen u peněžitého plnění s tarifní "
                                                   "hodnotou do 50 000 Kč; vyšší hodnotu počítejte jako výpočet "
                                                   "mimosmluvní odměny za úkony (§ 7). Nic nebylo přidáno."));
                return result;
            }
            const QDate rateDay = smallClaimRateDay(*date);
            double rate = 0;
            if (form.smallClaimStage == SmallClaimEnforcement) {
                const auto* row = smallClaimEnforcementRate().rowAt(rateDay);
                rate = row->value;
                noteIfUnverified<int>(notes, row, QString::fromUtf8("sazba § 14b při výkonu rozhodnutí"));
            } else if (form.smallClaimStage == SmallClaimFurther) {
                rate = TariffScale(tariffValue, *date);
            } else {
                const auto* row = smallClaimCivilRates().rowAt(rateDay);
                rate = smallClaimCivilRate(row->value, tariffValue);
                noteIfUnverified<SmallClaimRates>(notes, row, QString::fromUtf8("sazba § 14b odst. 1"));
            }
            // The cap of the civil acts by the tariff value applies over the
            // rows (capSmallClaimFees).
            fee = rate * correction / 100;
            description = tariffKindText(SmallClaimsKind) + QStringLiteral(" - ")
                          + smallClaimStageText(form.smallClaimStage, *date);
            break;
        }
        default:
            if (source->rule.typed())
                tariffValue = source->rule.optional && form.value.trimmed().isEmpty()
                                  ? typedTariffValue(source->rule, 0)
                                  : typedTariffValue(source->rule, cz::toNumber(form.value));
            else
                tariffValue = source->rule.value; // 0 where the matter has no value
            if (source->change)
                noteIfUnverified<TariffValueRule>(notes, source->row,
                                                  QString::fromUtf8("tarifní hodnota, ")
                                                      + QString::fromUtf8(source->change->provision));
            fee = TariffScale(tariffValue, *date) * correction / 100;
            description = tariffMatterDescription(form.matter, *date);
            if (act) {
                fee *= legalActShare(*act);
                if (act->halfFee)
                    description += QString::fromUtf8(" - polovina odměny (§ 11 odst. 2)");
                noteIfUnverified<LegalActList>(notes, legalActLists().rowAt(*date),
                                               QString::fromUtf8("výčet úkonů právní služby § 11"));
            }
            break;
        }
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return result;
    }
    if (persons > 1) {
        const auto* row = jointActShares().rowAt(*date);
        fee = fee * jointActPercent(persons, *date) / 100;
        description += QString::fromUtf8(" - společný úkon, počet zastoupených osob: ") + QString::number(persons)
                       + QString::fromUtf8(" (§ 12 odst. 4)");
        noteIfUnverified<JointActShares>(notes, row, QString::fromUtf8("snížení odměny za více osob (§ 12 odst. 4)"));
    }
    const double expenses = numberOr(form.expenses, 0); // not corrected
    const double total = fee + expenses;
    const double vat = vatOf(total, *date);

    const bool valueShown = actsKind || smallClaims;
    CalcGrid& grid = calc.grid(Calculation::TariffFees);
    result.row = grid.addRow({
        form.date,
        description,
        valueShown ? cz::formatAmount(tariffValue) : QString(),
        cz::formatAmount(fee),
        cz::formatAmount(expenses),
        cz::formatAmount(total),
        cz::formatAmount(vat),
        cz::formatAmount(total + vat),
        form.note,
    });
    grid.setRowSourceNote(result.row, notes.join(QLatin1Char('\n')));
    if (smallClaims) {
        grid.setCell(result.row, tariffcol::SmallClaim,
                     smallClaimRecord({form.smallClaimStage, tariffValue, fee, expenses, *date, description}));
        capSmallClaimFees(grid);
    }
    result.added = true;
    if (valueShown)
        form.value = cz::formatGeneral(tariffValue); // shows the value used
    return result;
}

AddResult addTariffRow(TariffForm& form, Calculation& calc, Messages& messages)
{
    return stopOnConversionError(messages, [&] { return checkAndAddTariffRow(form, calc, messages); });
}

void capSmallClaimFees(CalcGrid& grid)
{
    double civilFees = 0; // of the civil acts above the row
    for (int r = 1; r <= grid.dataRowCount(); ++r) {
        const auto act = readSmallClaimRecord(grid.cell(r, tariffcol::SmallClaim));
        if (!act || act->stage == SmallClaimEnforcement)
            continue;
        const double allowed = std::max(0.0, act->tariffValue - civilFees);
        const double fee = std::min(act->fee, allowed);
        civilFees += fee;
        QString description = act->description;
        if (fee < act->fee) {
            const auto* cap = smallClaimCap().rowAt(smallClaimRateDay(act->date));
            description += QString::fromUtf8(" - celková odměna v řízení nejvýše tarifní hodnota %1 Kč (%2): "
                                             "odměna za úkon snížena z %3 Kč na %4 Kč")
                               .arg(cz::formatAmount(act->tariffValue), QString::fromUtf8(cap->value.provision),
                                    cz::formatAmount(act->fee), cz::formatAmount(fee));
        }
        const double total = fee + act->expenses;
        const double vat = vatOf(total, act->date);
        const std::pair<int, QString> cells[] = {
            {tariffcol::Act, description},
            {tariffcol::Fee, cz::formatAmount(fee)},
            {tariffcol::Total, cz::formatAmount(total)},
            {tariffcol::Vat, cz::formatAmount(vat)},
            {tariffcol::TotalWithVat, cz::formatAmount(total + vat)},
        };
        for (const auto& [column, text] : cells)
            if (grid.cell(r, column) != text)
                grid.setCell(r, column, text);
    }
}

bool deleteTariffRow(Calculation& calc, int row)
{
    if (!calc.deleteRow(Calculation::TariffFees, row))
        return false;
    CalcGrid& grid = calc.grid(Calculation::TariffFees);
    grid.setSummedColumns({tariffcol::Total, tariffcol::Vat, tariffcol::TotalWithVat});
    capSmallClaimFees(grid);
    return true;
}

} // namespace fees
