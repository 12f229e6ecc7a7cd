// The calculation document on the command line: `show FILE` opens a document
// as the window does and prints the calculation; `convert IN OUT` opens IN
// and saves it to OUT as the window would.
#include "cli/cli.h"
#include "document/document.h"
#include "document/documentnames.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"
#include "shell/codelist.h"

namespace {

const QString kShowUsage = QStringLiteral("show SOUBOR");
const QString kConvertUsage = QStringLiteral("convert VSTUP VÝSTUP");

// The window opens documents with the rates of its own folder, or with an
// empty table when they cannot be read.
interest::RateTable programRates(const CliContext& ctx)
{
    try {
        return interest::LoadRateTable(ctx.programFolder, cli::userFolder(ctx));
    } catch (const codelist::Error&) {
        return interest::RateTable();
    }
}

// Line breaks of a multi-line text as the two characters "\n".
QString oneLine(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return out;
}

// Opens `path` into `calc`; prints what opening shows on stderr. False when
// the file is not a readable calculation document.
bool openDocument(CliContext& ctx, const QString& path, Calculation& calc)
{
    cli::PrintingMessages messages(ctx.err);
    const document::OpenResult opened = document::open(path, calc, programRates(ctx), messages);
    const QString message = opened.message();
    if (!message.isEmpty())
        ctx.err << message << Qt::endl;
    return opened.opened;
}

int runShow(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kShowUsage);
    Calculation calc;
    if (!openDocument(ctx, ctx.args.at(0), calc))
        return cli::Refused;

    using namespace document::names;
    ctx.out << QStringLiteral("klient\t") << oneLine(calc.client) << '\n';
    ctx.out << QStringLiteral("věc\t") << oneLine(calc.subject) << '\n';
    ctx.out << QStringLiteral("tisk");
    for (bool ticked : calc.reportChoices)
        ctx.out << '\t' << (ticked ? '1' : '0');
    ctx.out << '\n';
    const std::pair<const char*, const QString*> notes[] = {{kInterest, &calc.noteInterest},
                                                            {kFees, &calc.noteFees},
                                                            {kCourtFees, &calc.noteCourtFees},
                                                            {kTravel, &calc.noteTravel}};
    for (const auto& [section, note] : notes)
        ctx.out << QStringLiteral("poznámka ") << QString::fromLatin1(section) << '\t' << oneLine(*note) << '\n';
    // The claims' interest and sums as the window shows them: with the
    // payments applied.
    calc.ensureStatementCurrent();
    for (const RowKind& kind : kRowKinds) {
        const CalcGrid& grid = calc.grid(kind.grid);
        const int last = grid.visibleColumnCount() - 1; // the stored columns, not the shown rate
        ctx.out << '[' << QString::fromLatin1(kind.element) << "]\n";
        for (int r = 1; r <= grid.dataRowCount(); ++r)
            cli::printRow(ctx, grid, r, last);
        QStringList sums;
        for (int c = 1; c <= last; ++c)
            sums << grid.sumText(c);
        ctx.out << QStringLiteral("součet\t") << sums.join(QLatin1Char('\t')) << '\n';
    }
    return cli::Ok;
}

int runConvert(CliContext& ctx)
{
    if (ctx.args.size() != 2)
        return cli::usageError(ctx, kConvertUsage);
    Calculation calc;
    if (!openDocument(ctx, ctx.args.at(0), calc))
        return cli::Refused;
    const document::SaveResult saved = document::save(ctx.args.at(1), calc, ctx.programFolder);
    if (saved.status == document::SaveResult::MissingClientOrSubject) {
        ctx.err << document::missingClientMessage() << Qt::endl;
        return cli::Refused;
    }
    if (!saved.ok()) {
        ctx.err << saved.error << Qt::endl;
        return cli::Refused;
    }
    if (!saved.notices.isEmpty())
        ctx.err << saved.noticeMessage() << Qt::endl;
    return cli::Ok;
}

const CliRegistrar showReg{
    {QStringLiteral("show"), kShowUsage, &runShow,
     QStringLiteral(
         "Otevře dokument výpočtu SOUBOR jako okno a vypíše jej: klienta, věc, zaškrtnutí tisku, "
         "poznámky stránek a řádky všech tabulek (každou pod jménem jejího prvku v hranatých závorkách, buňky "
         "oddělené tabulátorem) s jejich součty. Co z dokumentu nejde obnovit, vypíše na chybový výstup.")}};
const CliRegistrar convertReg{
    {QStringLiteral("convert"), kConvertUsage, &runConvert,
     QStringLiteral("Otevře dokument výpočtu VSTUP jako okno a uloží jej do souboru VÝSTUP jako „Uložit“ "
                    "(i se zálohou .bak a souborem data.dtd). Dokument bez klienta nebo věci neuloží.")}};

} // namespace
