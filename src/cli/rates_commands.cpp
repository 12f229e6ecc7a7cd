// `tolarius-cli rates-update`: the rate update of "Sazby ČNB" without the
// window. The central bank's two histories are downloaded (the addresses of
// the settings' section "Sazby") or read from two files, checked, merged and
// their differences printed; then the table is written as "Převzít" writes it.
// Exit 0 when taken or already current, 2 with the Czech message on a refusal.
#include "cli/cli.h"
#include "interest/net/ratefetcher.h"
#include "interest/rateupdate.h"
#include "shell/appsettings.h"

#include <QDate>

using namespace interest;

namespace {

const QString kUsage = QStringLiteral("rates-update [--from-file REPO DISKONT] [--dry-run]");

int runRatesUpdate(CliContext& ctx)
{
    QString repoFile;
    QString discountFile;
    bool fromFile = false;
    bool dryRun = false;
    for (int i = 0; i < ctx.args.size(); ++i) {
        const QString& a = ctx.args.at(i);
        if (a == QLatin1String("--dry-run") && !dryRun) {
            dryRun = true;
        } else if (a == QLatin1String("--from-file") && !fromFile && i + 2 < ctx.args.size()) {
            fromFile = true;
            repoFile = ctx.args.at(++i);
            discountFile = ctx.args.at(++i);
        } else {
            return cli::usageError(ctx, kUsage);
        }
    }

    // The folders and the settings as the window finds them.
    cli::PrintingMessages messages(ctx.err);
    AppSettings settings;
    settings.setMessages(&messages);
    settings.locate(ctx.programFolder);
    const QString user = settings.userFolder();
    const QDate today = QDate::currentDate();

    RatePlan plan;
    if (fromFile) {
        plan = planRateUpdateFromFiles(repoFile, discountFile, ctx.programFolder, user, today);
    } else {
        const RateFetcher::Result fetched = RateFetcher::fetch(readRateSources(settings.settingsFile()));
        if (!fetched.ok()) {
            ctx.err << fetched.error << Qt::endl;
            return cli::Refused;
        }
        plan = planRateUpdate(fetched.repo, fetched.repoSource, fetched.discount, fetched.discountSource,
                              ctx.programFolder, user, today);
    }
    if (plan.refused()) {
        ctx.err << plan.refusal << Qt::endl;
        return cli::Refused;
    }
    for (const QString& line : plan.preview)
        ctx.out << line << '\n';
    if (!plan.differs())
        return cli::Ok;
    if (dryRun) {
        ctx.out << QString::fromUtf8("Nic nebylo zapsáno (--dry-run).") << '\n';
        return cli::Ok;
    }
    const RateWrite written = takeRateUpdate(plan, user);
    if (!written.ok) {
        ctx.err << written.error << Qt::endl;
        return cli::Refused;
    }
    ctx.out << rateUpdateTakenMessage(plan, written) << '\n';
    return cli::Ok;
}

} // namespace

QString cli::userFolder(const CliContext& ctx)
{
    AppSettings settings;
    settings.locate(ctx.programFolder);
    return settings.userFolder();
}

namespace {

const CliRegistrar reg{
    {QStringLiteral("rates-update"), kUsage, &runRatesUpdate,
     QStringLiteral("Převezme sazby ČNB jako „Aktualizovat z ČNB“ a „Převzít“ na záložce „Sazby ČNB“: stáhne "
                    "historii repo a diskontní sazby z adres v nastavení (oddíl „Sazby“), zkontroluje je, vypíše "
                    "rozdíly proti tabulce programu a novou tabulku zapíše. Skončí stavem 0 po převzetí i tehdy, je-li "
                    "tabulka už aktuální, a stavem 2 se zprávou, když data odmítne.\n\n"
                    "  --from-file REPO DISKONT  historie ze dvou souborů místo stažení\n"
                    "  --dry-run                 jen vypíše rozdíly, nic nezapíše")}};

} // namespace
