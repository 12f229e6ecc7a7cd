// tolarius-cli tariff | flat | lost-time: "Přidat" of the sub-pages of the
// page "Odměna a náhrady advokáta" from the command line, and the page's
// three trees for "tree".
//
// A tariff row whose figures rest on a dated row not verified in the
// regulation's text is followed by its note, one line each, starting
// "poznámka: ".
//
// A node of a tree is given by its position or by its outline code (see
// cli/trees.h): `flat 1.1.2010 1.1.1`, `tariff 0 DATE --matter 1.1.2`, or, for
// a matter of the per-act computation, the code in place of the kind:
// `tariff 1.1.2 DATE`.
//
// `--stage` and `--begun` are the act of § 14b (kind 3) and the day its
// proceedings began (cbOA14b, dtpOA14bZahajeni); the begun day left out is
// the act's. Each command adds one row to a calculation of its own, so the
// cap of § 14b over several acts is the window's (and the page tests').
//
// `--act CODE` chooses an act of § 11 of the tariff for kind 0 (fees/legalacts.h:
// "1d" is § 11 odst. 1 písm. d), "2c" § 11 odst. 2 písm. c)): its text becomes
// the row's note unless `--note` gives another, and an act of paragraph 2
// earns one half of the fee.
//
// Each command starts from the fields as the page reset leaves them, fills the
// sub-page as a user would (the choices run their handlers, so the fields
// follow them; the tariff date proposes the cash expenses before any typed
// expenses replace them), presses "Přidat" and prints the cells of the row
// written, tab-separated on one line.

#include "cli/cli.h"
#include "cli/trees.h"
#include "fees/feecolumns.h"
#include "fees/feetrees.h"
#include "fees/flatform.h"
#include "fees/legalacts.h"
#include "fees/losttimeform.h"
#include "fees/tariffform.h"
#include "shell/calculation.h"
#include "shell/czech.h"

#include <QMap>

namespace {

const QString kTariffUsage = QStringLiteral(
    "tariff DRUH DATUM [--matter POZICE] [--amount TEXT] [--input TEXT] [--correction TEXT] [--expenses TEXT] "
    "[--note TEXT] [--persons POČET] [--stage civil|enforcement|further] [--begun DATUM] [--act KÓD]");
const QString kFlatUsage = QStringLiteral(
    "flat DATUM POZICE [--amount TEXT] [--correction TEXT] [--acts TEXT] [--other TEXT] [--note TEXT]");
const QString kLostTimeUsage = QStringLiteral("lost-time DATUM POLOŽKA [--fee TEXT] [--half-hours TEXT] [--note TEXT]");

// What the three commands print, and how a node of a tree is named.
const QString kRowPrinted = QStringLiteral(
    "Vyplní záložku jako uživatel (volby nastaví pole jako v okně), stiskne „Přidat“ a vypíše buňky přidaného "
    "řádku oddělené tabulátorem; odmítnuté zadání vypíše se zprávou okna na chybový výstup.");
const QString kNodeNamed = QStringLiteral(
    "Položku stromu lze zadat pořadím, jak je vypíše příkaz tree, nebo jejím kódem osnovy (s tečkou).");

QString tariffHelp()
{
    QStringList kinds;
    for (int kind = 0; kind < fees::kTariffKindCount; ++kind)
        kinds << QStringLiteral("  %1  %2").arg(kind).arg(fees::tariffKindText(kind));
    return QStringLiteral("Tarifní výpočet odměny advokáta ke dni DATUM. DRUH je volba výpočtu:\n") + kinds.join('\n')
           + QStringLiteral("\n\n") + kRowPrinted
           + QStringLiteral(" Opírá-li se částka o údaj neověřený v textu předpisu, následuje řádek „poznámka: …“. ")
           + kNodeNamed
           + QStringLiteral("\n\n"
                            "  --matter POZICE      úkon ze stromu tarifu (tree tariff), jen u druhu 0; kód osnovy lze "
                            "dát i místo DRUHU\n"
                            "  --amount TEXT        tarifní hodnota („Částka“)\n"
                            "  --input TEXT         příjem ze správy majetku, nebo počet podpisů\n"
                            "  --correction TEXT    korekce v procentech (jinak 100)\n"
                            "  --expenses TEXT      paušální náhrada hotových výdajů\n"
                            "  --note TEXT          poznámka řádku\n"
                            "  --persons POČET      počet zastoupených osob\n"
                            "  --stage civil|enforcement|further  fáze řízení podle § 14b (jen u druhu 3): nalézací, "
                            "vykonávací, další úkon\n"
                            "  --begun DATUM        den zahájení řízení podle § 14b (jinak den úkonu)\n"
                            "  --act KÓD            úkon podle § 11 (například 1d nebo 2c), jen u druhu 0");
}

bool parse(CliContext& ctx, const QStringList& known, int positionalCount, QStringList& positional,
           QMap<QString, QString>& options)
{
    return cli::parseOptions(ctx.args, known, positional, options) && positional.size() == positionalCount;
}

int runTariff(CliContext& ctx)
{
    using namespace fees;
    QStringList positional;
    QMap<QString, QString> options;
    if (!parse(ctx, {"matter", "amount", "input", "correction", "expenses", "note", "persons", "stage", "begun", "act"},
               2, positional, options))
        return cli::usageError(ctx, kTariffUsage);
    // A matter's code in place of the kind chooses that matter of kind 0.
    const bool matterAsKind = cli::isOutlineCode(positional.at(0));
    if (matterAsKind && options.contains(QStringLiteral("matter")))
        return cli::usageError(ctx, kTariffUsage);
    const auto kind = matterAsKind ? std::optional<long long>(ActsKind) : cz::tryParseInteger(positional.at(0));
    if (!kind || *kind < 0 || *kind >= kTariffKindCount)
        return cli::usageError(ctx, kTariffUsage);
    int matter = -1;
    const QString matterText = matterAsKind ? positional.at(0) : options.value(QStringLiteral("matter"));
    if (!cli::readTreeChoice(matterText, tariffTree(), matter))
        return cli::usageError(ctx, kTariffUsage);
    if (matter >= 0 && *kind != ActsKind) // the tree is hidden for the other kinds
        return cli::usageError(ctx, kTariffUsage);
    // The § 14b proceedings (cbOA14b), shown for kind 3 only.
    const QString stage = options.value(QStringLiteral("stage"));
    int smallClaimStage = SmallClaimCivil;
    if (stage == QLatin1String("enforcement"))
        smallClaimStage = SmallClaimEnforcement;
    else if (stage == QLatin1String("further"))
        smallClaimStage = SmallClaimFurther;
    else if (!stage.isEmpty() && stage != QLatin1String("civil"))
        return cli::usageError(ctx, kTariffUsage);
    const bool begunGiven = options.contains(QStringLiteral("begun"));
    if ((!stage.isEmpty() || begunGiven) && *kind != SmallClaimsKind)
        return cli::usageError(ctx, kTariffUsage);
    // The act of § 11 (cbUkon), shown for kind 0 only; the current wording
    // lists every act of the earlier ones, so a code it lacks is no act.
    const QString act = options.value(QStringLiteral("act"));
    if (!act.isEmpty() && (*kind != ActsKind || !legalActAt(act, QDate())))
        return cli::usageError(ctx, kTariffUsage);

    TariffForm form;
    resetTariffForm(form);
    chooseTariffKind(form, int(*kind));
    form.date = positional.at(1);
    changeTariffDate(form);
    chooseSmallClaimStage(form, smallClaimStage);
    if (matter >= 0)
        chooseTariffItem(form, matter);
    if (!act.isEmpty())
        chooseLegalAct(form, act);
    form.value = options.value(QStringLiteral("amount"), form.value);
    form.input = options.value(QStringLiteral("input"), form.input);
    form.correction = options.value(QStringLiteral("correction"), form.correction);
    form.expenses = options.value(QStringLiteral("expenses"), form.expenses);
    form.note = options.value(QStringLiteral("note"), form.note);
    form.persons = options.value(QStringLiteral("persons"), form.persons);
    form.begun = options.value(QStringLiteral("begun"), form.begun);

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    const AddResult r = addTariffRow(form, calc, messages);
    if (r.disabled)
        return cli::categoryChosen(ctx, matter);
    const CalcGrid& grid = calc.grid(Calculation::TariffFees);
    const int status = cli::printOutcome(ctx, r, grid, tariffcol::Last);
    if (r.added) {
        const QString note = grid.rowSourceNote(r.row);
        if (!note.isEmpty())
            for (const QString& line : note.split(QLatin1Char('\n')))
                ctx.out << QString::fromUtf8("poznámka: ") << line << '\n';
    }
    return status;
}

int runFlat(CliContext& ctx)
{
    using namespace fees;
    QStringList positional;
    QMap<QString, QString> options;
    if (!parse(ctx, {"amount", "correction", "acts", "other", "note"}, 2, positional, options))
        return cli::usageError(ctx, kFlatUsage);
    int item = -1;
    if (!cli::readTreeChoice(positional.at(1), flatTree(), item))
        return cli::usageError(ctx, kFlatUsage);

    FlatForm form;
    resetFlatForm(form);
    form.date = positional.at(0);
    if (item >= 0)
        chooseFlatItem(form, item);
    form.value = options.value(QStringLiteral("amount"), form.value);
    form.correction = options.value(QStringLiteral("correction"), form.correction);
    form.acts = options.value(QStringLiteral("acts"), form.acts);
    form.other = options.value(QStringLiteral("other"), form.other);
    form.note = options.value(QStringLiteral("note"), form.note);

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    const AddResult r = addFlatRow(form, calc, messages);
    if (r.disabled)
        return cli::categoryChosen(ctx, item);
    return cli::printOutcome(ctx, r, calc.grid(Calculation::FlatFees), flatcol::Last);
}

int runLostTime(CliContext& ctx)
{
    using namespace fees;
    QStringList positional;
    QMap<QString, QString> options;
    if (!parse(ctx, {"fee", "half-hours", "note"}, 2, positional, options))
        return cli::usageError(ctx, kLostTimeUsage);
    int item = -1;
    if (!cli::readTreeChoice(positional.at(1), lostTimeTree(), item, 1))
        return cli::usageError(ctx, kLostTimeUsage);

    LostTimeForm form;
    resetLostTimeForm(form);
    form.date = positional.at(0);
    if (item >= 0)
        chooseLostTimeItem(form, item);
    form.value = options.value(QStringLiteral("fee"), form.value);
    form.count = options.value(QStringLiteral("half-hours"), form.count);
    form.note = options.value(QStringLiteral("note"), form.note);

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    return cli::printOutcome(ctx, addLostTimeRow(form, calc, messages), calc.grid(Calculation::LostTime),
                             losttimecol::Last);
}

const CliRegistrar regTariff{{QStringLiteral("tariff"), kTariffUsage, &runTariff, tariffHelp()}};
const CliRegistrar regFlat{
    {QStringLiteral("flat"), kFlatUsage, &runFlat,
     QStringLiteral("Paušální výpočet odměny advokáta ke dni DATUM: POZICE je paušál ze stromu „tree flat“. ")
         + kRowPrinted + QStringLiteral(" ") + kNodeNamed
         + QStringLiteral("\n\n"
                          "  --amount TEXT       částka\n"
                          "  --correction TEXT   korekce v procentech (jinak 100)\n"
                          "  --acts TEXT         počet úkonů pro paušální náhradu hotových výdajů\n"
                          "  --other TEXT        ostatní hotové výdaje (jinak 0)\n"
                          "  --note TEXT         poznámka řádku")}};
const CliRegistrar regLostTime{
    {QStringLiteral("lost-time"), kLostTimeUsage, &runLostTime,
     QStringLiteral("Náhrada za promeškaný čas ke dni DATUM: POLOŽKA je druh náhrady ze stromu „tree lost-time“ "
                    "(počítáno od 1). ")
         + kRowPrinted
         + QStringLiteral("\n\n"
                          "  --fee TEXT          mimosmluvní odměna (pro náhradu, která se z ní počítá)\n"
                          "  --half-hours TEXT   počet započatých půlhodin\n"
                          "  --note TEXT         poznámka řádku")}};

const CliTreeRegistrar treeTariff{QStringLiteral("tariff"), &fees::tariffTree};
const CliTreeRegistrar treeFlat{QStringLiteral("flat"), &fees::flatTree};
const CliTreeRegistrar treeLostTime{QStringLiteral("lost-time"), &fees::lostTimeTree};

} // namespace
