// tolarius-cli court-fee proceedings|acts: "Přidat" of the page "Soudní
// poplatky" from the command line, and the two schedules for "tree".
//
// The command fills the sub-page as a user would: it chooses the position, so
// that the fields follow the choice, types the date, and types the amount and
// the count only into the fields that the choice shows; then it presses
// "Přidat" and prints cells 1-4 of the row written, tab-separated, then each
// note the row's amount carries (the tooltip of the window) on a line of its
// own, starting "poznámka k částce: ". POS is a position as "tree proceedings"
// or "tree acts" lists it, or the node's outline code (cli/trees.h).

#include "cli/cli.h"
#include "cli/trees.h"
#include "courtfees/courtfeeslogic.h"
#include "courtfees/schedules.h"
#include "shell/calculation.h"
#include "shell/czech.h"

#include <QMap>

namespace {

int printRowAndNotes(CliContext& ctx, const courtfees::AddOutcome& outcome, const CalcGrid& grid)
{
    const int status = cli::printOutcome(ctx, outcome, grid, courtfees::courtfeecol::Last);
    if (outcome.added) {
        const QStringList notes = grid.rowSourceNote(outcome.row).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& note : notes)
            ctx.out << QString::fromUtf8("poznámka k částce: ") << note << '\n';
    }
    return status;
}

const QString kUsage = QStringLiteral(
    "court-fee proceedings POZICE DATUM [--amount TEXT] [--count TEXT] [--note TEXT]\n"
    "court-fee acts POZICE DATUM [--count TEXT] [--note TEXT]");

int runProceedings(CliContext& ctx, const QStringList& positional, const QMap<QString, QString>& options)
{
    using namespace courtfees;
    int position = -1;
    if (!cli::readTreeChoice(positional.at(0), proceedingsSchedule(), position))
        return cli::usageError(ctx, kUsage);
    ProceedingsForm form = startProceedingsForm();
    if (position >= 0)
        chooseProceedings(form, position);
    if (!form.enabled)
        return cli::categoryChosen(ctx, position);
    form.date = positional.at(1);
    if (form.amountShown)
        form.amount = options.value(QStringLiteral("amount"), form.amount);
    if (form.countShown)
        form.count = options.value(QStringLiteral("count"), form.count);
    form.note = options.value(QStringLiteral("note"));

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    return printRowAndNotes(ctx, addProceedingsRow(form, calc, messages), calc.grid(Calculation::CourtProceedings));
}

int runActs(CliContext& ctx, const QStringList& positional, const QMap<QString, QString>& options)
{
    using namespace courtfees;
    int position = -1;
    if (options.contains(QStringLiteral("amount")) || !cli::readTreeChoice(positional.at(0), actsSchedule(), position))
        return cli::usageError(ctx, kUsage);
    ActsForm form = startActsForm();
    if (position >= 0)
        chooseAct(form, position);
    if (!form.enabled)
        return cli::categoryChosen(ctx, position);
    form.date = positional.at(1);
    // The count field keeps its text while hidden; it is read only for the
    // items charged per page or document.
    form.count = options.value(QStringLiteral("count"), form.count);
    form.note = options.value(QStringLiteral("note"));

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    return printRowAndNotes(ctx, addActRow(form, calc, messages), calc.grid(Calculation::CourtActs));
}

int runCourtFee(CliContext& ctx)
{
    QStringList positional;
    QMap<QString, QString> options;
    if (!cli::parseOptions(ctx.args, {QStringLiteral("amount"), QStringLiteral("count"), QStringLiteral("note")},
                           positional, options)
        || positional.size() != 3)
        return cli::usageError(ctx, kUsage);
    const QString which = positional.takeFirst();
    if (which == QLatin1String("proceedings"))
        return runProceedings(ctx, positional, options);
    if (which == QLatin1String("acts"))
        return runActs(ctx, positional, options);
    return cli::usageError(ctx, kUsage);
}

const CliRegistrar reg{
    {QStringLiteral("court-fee"), kUsage, &runCourtFee,
     QStringLiteral("Soudní poplatek za řízení (proceedings) nebo za úkon soudu (acts) ke dni DATUM, jako záložky "
                    "„Poplatky za řízení“ a „Poplatky za úkony“: POZICE je položka sazebníku, jak ji vypíše "
                    "„tree proceedings“ nebo „tree acts“, nebo její kód osnovy (s tečkou). Vyplní pole, která "
                    "volba ukáže, stiskne „Přidat“ a vypíše datum, řízení nebo úkon, částku a poznámku přidaného "
                    "řádku oddělené tabulátorem a pak každou poznámku k částce na řádku „poznámka k částce: …“.\n\n"
                    "  --amount TEXT  částka, ze které se poplatek počítá (jen u řízení)\n"
                    "  --count TEXT   počet (u položek, které jej mají)\n"
                    "  --note TEXT    poznámka řádku")}};
const CliTreeRegistrar regProceedings{QStringLiteral("proceedings"), &courtfees::proceedingsSchedule};
const CliTreeRegistrar regActs{QStringLiteral("acts"), &courtfees::actsSchedule};

} // namespace
