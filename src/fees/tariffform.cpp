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

// The cash expenses proposed for the kind at the date: the lump sum of
// § 14b for its acts, else that of § 13(4).
QString proposedExpenses(int kind, const QDate& date)
{
    if (kind == SmallClaimsKind) {
        const auto& rows = smallClaimCashExpenses().rows();
        if (!date.isValid())
            return QString::number(rows.constLast().value);
        return QString::number(smallClaimCashExpenses().valueAt(date, rows.constFirst().value));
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
    if (stage == SmallClaimEnforcement) {
        if (date.isValid() && date < QDate(2025, 1, 1))
            return QString::fromUtf8("výkon rozhodnutí - první porada s převzetím a přípravou zastoupení nebo návrh "
                                     "na zahájení řízení (§ 14b odst. 2)");
        return QString::fromUtf8("výkon rozhodnutí - úkon do podání návrhu na zahájení řízení včetně (§ 14b odst. 3)");
    }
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
        form.expenses = proposedExpenses(kind, validDate(form.date));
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
    form.expenses = proposedExpenses(form.kind, *date);
    return true;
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
    if (form.valueEnabled && form.valueVisible && !pageadd::required(form.value, "Zadejte částku.", messages))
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
        if (tariffItemAnnulled(form.matter, *date)) {
            messages.warning(annulledTariffItemWarning());
            return result;
        }
        source = tariffValueSourceAt(form.matter, *date);
        if (!source) {
            messages.warning(tariffMatterNotYetWarning(form.matter));
            return result;
        }
        // From 2025 some matters take the amount of the case: the date may
        // have made the amount necessary after the matter was chosen.
        if (source->rule.typed() && !pageadd::required(form.value, "Zadejte částku.", messages))
            return result;
    }
    if (smallClaims && *date < SmallClaimsFirstDay) {
        messages.warning(QString::fromUtf8("Sazby podle § 14b advokátního tarifu platí od 1. 7. 2014 (vyhl. "
                                           "č. 120/2014 Sb.); pro dřívější úkon je nelze použít. Nic nebylo přidáno."));
        return result;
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
            double rate = 0;
            if (form.smallClaimStage == SmallClaimEnforcement) {
                const auto* row = smallClaimEnforcementRate().rowAt(*date);
                rate = row->value;
                noteIfUnverified<int>(notes, row, QString::fromUtf8("sazba § 14b při výkonu rozhodnutí"));
            } else {
                const auto* row = smallClaimCivilRates().rowAt(*date);
                rate = smallClaimCivilRate(row->value, tariffValue);
                noteIfUnverified<SmallClaimRates>(notes, row, QString::fromUtf8("sazba § 14b odst. 1"));
            }
            // § 14b(5) (before 2025 (4)): the fee is never more than the
            // tariff value.
            fee = std::min(rate, std::max(tariffValue, 0.0)) * correction / 100;
            description = tariffKindText(SmallClaimsKind) + QStringLiteral(" - ")
                          + smallClaimStageText(form.smallClaimStage, *date);
            break;
        }
        default:
            if (source->rule.typed())
                tariffValue = typedTariffValue(source->rule, cz::toNumber(form.value));
            else
                tariffValue = source->rule.value;
            if (source->change)
                noteIfUnverified<TariffValueRule>(notes, source->row,
                                                  QString::fromUtf8("tarifní hodnota, ")
                                                      + QString::fromUtf8(source->change->provision));
            fee = TariffScale(tariffValue, *date) * correction / 100;
            description = tariffTree().description(form.matter);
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
    result.added = true;
    if (valueShown)
        form.value = cz::formatGeneral(tariffValue); // shows the value used
    return result;
}

AddResult addTariffRow(TariffForm& form, Calculation& calc, Messages& messages)
{
    return stopOnConversionError(messages, [&] { return checkAndAddTariffRow(form, calc, messages); });
}

bool deleteTariffRow(Calculation& calc, int row)
{
    if (!calc.deleteRow(Calculation::TariffFees, row))
        return false;
    calc.grid(Calculation::TariffFees).setSummedColumns({tariffcol::Total, tariffcol::Vat, tariffcol::TotalWithVat});
    return true;
}

} // namespace fees
