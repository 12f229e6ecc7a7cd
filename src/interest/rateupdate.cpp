/*
 * Turns two downloaded or chosen rate histories into a plan the user can inspect and then take.
 * planRateUpdate parses both histories, loads the table that rateFileToRead picks and merges them,
 * folding every failure into a single refusal text. planRateUpdateFromFiles first reads the files
 * with a size cap. takeRateUpdate writes the merged rows only when the plan differs, and
 * rateUpdateTakenMessage reports the counts and the paths written.
 */
#include "interest/rateupdate.h"

#include "interest/ratetable.h"
#include "shell/czech.h"
#include "shell/fileerrors.h"
#include "shell/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace interest {

namespace {

QByteArray readHistoryFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // A missing path or a folder is refused here, before any open, with the same note that the
    // rates stay unchanged.
    if (!info.isFile())
        throw RateUpdateError(QString::fromUtf8("Soubor „%1“ nelze načíst: neexistuje nebo to není obyčejný soubor. "
                                                "Sazby nebyly změněny.")
                                  .arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RateUpdateError(QString::fromUtf8("Soubor „%1“ nelze načíst. %2 Sazby nebyly změněny.")
                                  .arg(shown, czechFileFailure(fileFailureOf(file.errorString()), FileAction::Read)));
    // Never more than one byte past the limit, whatever the file claims.
    return file.read(kMaxHistoryBytes + 1);
}

} // namespace

QString defaultRepoAddress()
{
    return QStringLiteral("https://www.cnb.cz/cs/casto-kladene-dotazy/.galleries/vyvoj_repo_historie.txt");
}

QString defaultDiscountAddress()
{
    return QStringLiteral("https://www.cnb.cz/cs/casto-kladene-dotazy/.galleries/vyvoj_diskontni_historie.txt");
}

RateSources readRateSources(const QString& settingsFile)
{
    const IniDocument ini = IniDocument::read(settingsFile);
    const QString section = QLatin1String(kRateSection);
    RateSources s;
    // A key that is absent or set to an empty value falls back to the default address.
    s.repo = ini.readString(section, QStringLiteral("Repo"), defaultRepoAddress());
    s.discount = ini.readString(section, QStringLiteral("Diskont"), defaultDiscountAddress());
    if (s.repo.isEmpty())
        s.repo = defaultRepoAddress();
    if (s.discount.isEmpty())
        s.discount = defaultDiscountAddress();
    const auto timeout = cz::tryParseInteger(ini.readString(section, QStringLiteral("TimeoutMs")));
    // Only 1 to 600000 ms is taken; e.g. 0, a negative number or text keeps the 15000 default.
    if (timeout && *timeout > 0 && *timeout <= 600000)
        s.timeoutMs = int(*timeout);
    return s;
}

RatePlan planRateUpdate(const QByteArray& repo, const QString& repoSource, const QByteArray& discount,
                        const QString& discountSource, const QString& programFolder, const QString& userFolder,
                        const QDate& today)
{
    RatePlan plan;
    try {
        // Both histories are checked before the table is touched, so a bad download never loads
        // it.
        const BankHistory repoHistory = parseBankHistory(repo, BankRate::Repo, repoSource);
        const BankHistory discountHistory = parseBankHistory(discount, BankRate::Discount, discountSource);
        plan.readFrom = rateFileToRead(programFolder, userFolder);
        codelist::Rows table;
        try {
            table = codelist::loadOwn(plan.readFrom);
        } catch (const codelist::Error& e) {
            // A failed table load becomes a RateUpdateError, so the catch below handles it like a
            // bad history.
            throw RateUpdateError(
                QString::fromUtf8("Tabulku sazeb nelze načíst: %1 Sazby nebyly změněny.").arg(e.message()));
        }
        plan.merge = mergeBankHistories(table, repoHistory, discountHistory, today);
        plan.preview = describeMerge(plan.merge);
    } catch (const RateUpdateError& e) {
        // The plan is reset so that a refused plan carries no half-made merge, preview or path;
        // the refusal is its only content.
        plan = RatePlan();
        plan.refusal = e.message();
    }
    return plan;
}

RatePlan planRateUpdateFromFiles(const QString& repoPath, const QString& discountPath, const QString& programFolder,
                                 const QString& userFolder, const QDate& today)
{
    QByteArray repo;
    QByteArray discount;
    try {
        // The discount file is not read when the repo file already fails.
        repo = readHistoryFile(repoPath);
        discount = readHistoryFile(discountPath);
    } catch (const RateUpdateError& e) {
        RatePlan plan;
        plan.refusal = e.message();
        return plan;
    }
    return planRateUpdate(repo, QDir::toNativeSeparators(repoPath), discount, QDir::toNativeSeparators(discountPath),
                          programFolder, userFolder, today);
}

std::optional<std::pair<QString, QString>> orderHistoryFiles(const QStringList& files)
{
    if (files.size() != 2)
        return std::nullopt;
    auto isDiscount = [](const QString& path) {
        QFile file(path);
        // Only the first 256 bytes are checked, which is enough for the header line; a file that
        // cannot be opened counts as not the discount history.
        return file.open(QIODevice::ReadOnly) && file.read(256).contains("CNB_DISKONTNI_SAZBA");
    };
    // The files are swapped only when the first alone looks like the discount history; two alike
    // keep the given order.
    if (isDiscount(files.at(0)) && !isDiscount(files.at(1)))
        return std::make_pair(files.at(1), files.at(0));
    return std::make_pair(files.at(0), files.at(1));
}

QString chooseBothFilesMessage()
{
    return QString::fromUtf8("Vyberte oba soubory ČNB najednou: historii repo sazby (vyvoj_repo_historie.txt) a "
                             "historii diskontní sazby (vyvoj_diskontni_historie.txt).");
}

RateWrite takeRateUpdate(const RatePlan& plan, const QString& userFolder)
{
    // Nothing is written when the plan was refused or the table already matches; error then
    // carries the refusal or the up-to-date message.
    if (!plan.differs()) {
        RateWrite nothing;
        nothing.error = plan.refused() ? plan.refusal : ratesCurrentMessage();
        return nothing;
    }
    return writeRateTable(plan.merge.rows, plan.readFrom, userFolder);
}

QString rateUpdateTakenMessage(const RatePlan& plan, const RateWrite& written)
{
    QString text = QString::fromUtf8("Sazby ČNB byly převzaty: %1 nových, %2 změněných, %3 potvrzených řádků. "
                                     "Tabulka: „%4“.")
                       .arg(plan.merge.added.size())
                       .arg(plan.merge.changed.size())
                       .arg(plan.merge.confirmed.size())
                       .arg(QDir::toNativeSeparators(written.path));
    // The earlier table is named only when writeRateTable reports a backup path.
    if (!written.backup.isEmpty())
        text += QString::fromUtf8(" Předchozí tabulka: „%1“.").arg(QDir::toNativeSeparators(written.backup));
    return text;
}

} // namespace interest
