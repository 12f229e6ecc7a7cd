/*
 * Builds the two reports from a calculation. Each report's data source is asked for a refusal
 * first. Only then is the source laid out against the report's definition, with the client and
 * subject copied onto the result. A refused or empty report comes back without pages, carrying
 * just a title and possibly the refusal.
 */
#include "reports/reports.h"

#include "reports/reportdata.h"
#include "reports/reportdefinitions.h"
#include "reports/reportlayout.h"

#include <QFileInfo>

namespace report {

QString cannotSaveMessage(const QString& path, const QString& reason)
{
    const QString text = QStringLiteral("Soubor „%1“ se nepodařilo uložit.").arg(QFileInfo(path).fileName());
    // With an empty reason, the message is the single sentence naming the file. Otherwise the
    // reason follows on a new line.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

namespace {

// A report without pages: nothing to print, or the reason it is refused.
LaidOutReport unprinted(const QString& title, const QString& refusal = {})
{
    LaidOutReport laid;
    laid.title = title;
    laid.refusal = refusal;
    return laid;
}

LaidOutReport withParties(LaidOutReport laid, const Calculation& calc)
{
    laid.client = calc.client;
    laid.matter = calc.subject;
    return laid;
}

} // namespace

LaidOutReport interestReport(const Calculation& calc, const QDate& printDate)
{
    return interestReport(calc, MatterExtras{}, printDate);
}

LaidOutReport interestReport(const Calculation& calc, const MatterExtras& extras, const QDate& printDate)
{
    // With no claims and no payments, the result has a title but neither pages nor refusal, so a
    // caller sees it as nothing to print.
    if (recordCount(calc.grid(Calculation::Claims)) == 0 && recordCount(calc.grid(Calculation::Payments)) == 0)
        return unprinted(QString::fromUtf8("Úrok z prodlení"));
    const InterestSource source(calc, extras);
    if (const QString refusal = source.sumRefusal(); !refusal.isEmpty())
        return unprinted(QString::fromUtf8("Úrok z prodlení"), refusal);
    // withParties copies the calculation's client and subject onto what layOut returned.
    return withParties(layOut(interestReportDefinition(), source, printDate), calc);
}

LaidOutReport mainReport(const Calculation& calc, bool vatPayer, bool amortisation, const QDate& printDate)
{
    return mainReport(calc, vatPayer, amortisation, MatterExtras{}, printDate);
}

LaidOutReport mainReport(const Calculation& calc, bool vatPayer, bool amortisation, const MatterExtras& extras,
                         const QDate& printDate)
{
    const MainSource source(calc, vatPayer, amortisation, extras);
    // This report has no empty-grid check of its own. A refusal gets the definition's name as its
    // title.
    if (const QString refusal = source.sumRefusal(); !refusal.isEmpty())
        return unprinted(mainReportDefinition().name, refusal);
    return withParties(layOut(mainReportDefinition(), source, printDate), calc);
}

} // namespace report
