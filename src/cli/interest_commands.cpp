// The late-payment calculator on the command line: the rate lookup, adding a
// claim, statutory interest and the payment statement, through the same page
// logic as the window. Field texts are taken as a user would type them.
#include "cli/cli.h"
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/czech.h"

#include <QFileInfo>

using namespace interest;

namespace {

const QString kRateUsage = QStringLiteral("rate DATUM");
const QString kClaimUsage = QStringLiteral("claim [--naklady] TYP ČÁSTKA SPLATNOST KONEC [SAZBA [POZNÁMKA]]");
const QString kStatutoryUsage = QStringLiteral("statutory ČÁSTKA ZAČÁTEK KONEC");
const QString kStatementUsage = QStringLiteral("statement [--claims-grid] POHLEDÁVKY ÚHRADY");

// The kinds of "Výpočet:" as TYP takes them.
QString claimKinds()
{
    QStringList kinds;
    const QStringList items = calculationTypeItems();
    for (int i = 0; i < items.size(); ++i)
        kinds << QStringLiteral("  %1  %2").arg(i).arg(items.at(i));
    return kinds.join(QLatin1Char('\n'));
}

int refuse(CliContext& ctx, const QString& message)
{
    ctx.err << message << Qt::endl;
    return cli::Refused;
}

// The window goes on with an empty table when the file cannot be read, and
// every statutory computation then fails on it; so do the commands that add
// claims.
RateTable ratesAsTheWindowHasThem(const CliContext& ctx)
{
    try {
        RateTable rates = LoadRateTable(ctx.programFolder, cli::userFolder(ctx));
        if (rates.wasReordered())
            ctx.err << RateTable::reorderedWarning() << '\n';
        return rates;
    } catch (const codelist::Error&) {
        return RateTable();
    }
}

// The item of "Výpočet:": "0" … "5", or "" for none. False for anything else.
bool parseType(const QString& text, int& type)
{
    if (text.isEmpty()) {
        type = -1;
        return true;
    }
    const auto n = cz::tryParseInteger(text);
    if (!n || *n < 0 || *n >= ClaimKindCount || QString::number(*n) != text.trimmed())
        return false;
    type = int(*n);
    return true;
}

QString field(const QStringList& fields, int i)
{
    return i < fields.size() ? fields.at(i) : QString();
}

// Fills the claim inputs as the user would: the type first (which sets the
// rate field), then the other fields; the rate only where the field is open.
InterestForm claimForm(int type, const QString& amount, const QString& due, const QString& end, const QString* rate,
                       const QString& note)
{
    InterestForm form;
    if (type >= 0)
        chooseClaimKind(form, type);
    form.amountText = amount;
    form.dueDateText = due;
    form.endDateText = end;
    if (rate && form.rateEditable)
        form.rateText = *rate;
    form.claimNote = note;
    return form;
}

int runRate(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kRateUsage);
    try {
        const RateTable rates = LoadRateTable(ctx.programFolder, cli::userFolder(ctx));
        ctx.out << rates.LookupRate(cz::toDate(ctx.args.at(0))) << Qt::endl;
    } catch (const codelist::Error& e) {
        return refuse(ctx, e.message());
    } catch (const cz::ConversionError& e) {
        return refuse(ctx, e.message());
    }
    return cli::Ok;
}

// A claims file's recovery-costs field: "1" ticks the box, empty or "0"
// leaves it off.
bool parseCostsField(const QString& text, bool& ticked)
{
    if (text.isEmpty() || text == QLatin1String("0")) {
        ticked = false;
        return true;
    }
    ticked = text == QLatin1String("1");
    return ticked;
}

int runClaim(CliContext& ctx)
{
    QStringList a = ctx.args;
    // "--naklady" ticks "náklady spojené s uplatněním pohledávky (1 200 Kč)".
    const bool costs = a.removeAll(QStringLiteral("--naklady")) > 0;
    int type = -1;
    if (a.size() < 4 || a.size() > 6 || !parseType(a.at(0), type))
        return cli::usageError(ctx, kClaimUsage);
    const QString rate = field(a, 4);
    InterestForm form = claimForm(type, a.at(1), a.at(2), a.at(3), a.size() > 4 ? &rate : nullptr, field(a, 5));
    form.recoveryCosts = costs;

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    return cli::printOutcome(ctx, addClaim(form, calc, messages, ratesAsTheWindowHasThem(ctx)), calc.claims(),
                             kRecoveryCostsColumn);
}

int runStatutory(CliContext& ctx)
{
    if (ctx.args.size() != 3)
        return cli::usageError(ctx, kStatutoryUsage);
    try {
        const double amount = cz::toNumber(ctx.args.at(0));
        const QDate start = cz::toDate(ctx.args.at(1));
        const QDate end = cz::toDate(ctx.args.at(2));
        const RateTable rates = ratesAsTheWindowHasThem(ctx);
        const StatutoryInterest s = ComputeStatutoryInterest(amount, start, end, rates);
        ctx.out << cz::formatAmount(s.interest) << '\t' << cz::formatAmount(s.owed) << '\n';
        for (const QString& line : s.breakdown)
            ctx.out << line << '\n';
    } catch (const cz::ConversionError& e) {
        return refuse(ctx, e.message());
    } catch (const ComputationError& e) {
        return refuse(ctx, e.message());
    }
    return cli::Ok;
}

int runStatementCommand(CliContext& ctx)
{
    QStringList files;
    bool claimsGrid = false;
    for (const QString& a : ctx.args) {
        if (a == QLatin1String("--claims-grid"))
            claimsGrid = true;
        else
            files << a;
    }
    if (files.size() != 2)
        return cli::usageError(ctx, kStatementUsage);

    codelist::Rows claimLines;
    codelist::Rows paymentLines;
    try {
        claimLines = codelist::load(files.at(0));
        // An empty payments file means there are no payments (the short form).
        if (QFileInfo(files.at(1)).size() != 0 || !QFileInfo(files.at(1)).isFile())
            paymentLines = codelist::load(files.at(1));
    } catch (const codelist::Error& e) {
        return refuse(ctx, e.message());
    }

    const RateTable rates = ratesAsTheWindowHasThem(ctx);
    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    bool refused = false;

    // Claims: type, amount, due date, end date, rate, note, recovery costs
    // ("1" or empty). Each line starts from fresh inputs, so that nothing of
    // a refused line carries over.
    for (const QStringList& f : claimLines) {
        int type = -1;
        if (!parseType(field(f, 0), type))
            type = -1; // a type the list does not hold: nothing chosen
        const QString rate = field(f, 4);
        InterestForm form = claimForm(type, field(f, 1), field(f, 2), field(f, 3), &rate, field(f, 5));
        if (!parseCostsField(field(f, 6), form.recoveryCosts)) {
            ctx.err << QStringLiteral("'%1': the recovery-costs field is 1, 0 or empty").arg(field(f, 6)) << Qt::endl;
            refused = true;
            continue;
        }
        if (!addClaim(form, calc, messages, rates).added)
            refused = true;
    }

    // Payments: amount, date, claim number or "Nestanoveno".
    InterestForm form;
    rebuildClaimList(form, calc.claims());
    for (const QStringList& f : paymentLines) {
        form.paymentAmountText = field(f, 0);
        form.paymentDateText = field(f, 1);
        // Every line chooses anew, so a separator line leaves no disabled
        // button behind for the next.
        choosePaymentClaim(form, int(form.claimNumbers.indexOf(field(f, 2))));
        // The separator disables "Přidat": such a line cannot be entered.
        if (!form.paymentsEnabled || !addPayment(form, calc, messages).added)
            refused = true;
    }

    const qsizetype shownBefore = messages.entries().size();
    const QStringList memo = runStatement(calc, rates, messages);
    if (messages.entries().size() > shownBefore)
        refused = true; // the run stopped part-way
    if (claimsGrid) {
        const CalcGrid& claims = calc.claims();
        for (int r = 1; r <= claims.dataRowCount(); ++r)
            ctx.out << claims.rowCells(r).mid(0, kRecoveryCostsColumn + 1).join(QLatin1Char('\t')) << '\n';
    } else {
        for (const QString& line : memo)
            ctx.out << line << '\n';
    }
    return refused ? cli::Refused : cli::Ok;
}

const CliRegistrar regRate{
    {QStringLiteral("rate"), kRateUsage, &runRate,
     QStringLiteral("Vypíše roční sazbu zákonného úroku z prodlení v procentech pro prodlení, které začalo dne "
                    "DATUM, podle tabulky sazeb ČNB, kterou používá okno.")}};
const CliRegistrar regClaim{
    {QStringLiteral("claim"), kClaimUsage, &runClaim,
     QStringLiteral("Přidá pohledávku jako „Přidat“ na záložce „Soukromé právo - vnitrostátní“ a vypíše buňky "
                    "přidaného řádku oddělené tabulátorem. TYP je volba „Výpočet:“ (prázdný text: nic nevybráno):\n")
         + claimKinds()
         + QStringLiteral("\n\nČÁSTKA je jistina, SPLATNOST den splatnosti, KONEC den, do kterého se úrok počítá, "
                          "SAZBA roční sazba smluvního úroku v procentech (u zákonného úroku se nezadává) a POZNÁMKA "
                          "poznámka řádku.\n\n"
                          "  --naklady  i náklady spojené s uplatněním pohledávky")}};
const CliRegistrar regStatutory{
    {QStringLiteral("statutory"), kStatutoryUsage, &runStatutory,
     QStringLiteral("Spočítá zákonný úrok z prodlení z částky ČÁSTKA od data ZAČÁTEK do data KONEC. Vypíše úrok "
                    "a dlužnou částku oddělené tabulátorem a pod nimi rozpis po obdobích sazeb.")}};
const CliRegistrar regStatement{
    {QStringLiteral("statement"), kStatementUsage, &runStatementCommand,
     QStringLiteral("Vypočítá výpis úhrad jako tlačítko „Vypočítat“. POHLEDÁVKY je číselník pohledávek (na řádku "
                    "typ, částka, splatnost, konec, sazba, poznámka a 1, 0 nebo nic pro náklady spojené "
                    "s uplatněním), ÚHRADY číselník úhrad (částka, datum, číslo pohledávky nebo „Nestanoveno“); "
                    "prázdný soubor úhrad znamená žádné úhrady. Vypíše text výpisu.\n\n"
                    "  --claims-grid  místo výpisu vypíše řádky pohledávek po započtení úhrad")}};

} // namespace
