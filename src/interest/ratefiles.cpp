#include "interest/ratefiles.h"

#include "interest/ratetable.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/replacefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace interest {

namespace {

QString fileIn(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kRateFileName));
}

} // namespace

QString userRateFolder(const QString& userFolder)
{
    if (!userFolder.isEmpty())
        return userFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tolarius"));
}

QString rateFileToRead(const QString& programFolder, const QString& userFolder)
{
    return codelist::newerOwnCopy(fileIn(programFolder), fileIn(userRateFolder(userFolder)));
}

RateWrite writeRateTable(const codelist::Rows& rows, const QString& readFrom, const QString& userFolder)
{
    const QStringList targets{fileIn(userRateFolder(userFolder))};

    RateWrite out;
    QStringList reasons;
    for (const QString& target : targets) {
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            reasons << QString::fromUtf8("složku „%1“ nelze vytvořit")
                           .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
            continue;
        }
        const QString backup = target + QStringLiteral(".bak");
        QString reason;
        if (QFileInfo::exists(readFrom) && !ReplaceWithCopy(readFrom, backup, &reason)) {
            reasons << QString::fromUtf8("„%1“: %2").arg(QDir::toNativeSeparators(backup), reason);
            continue;
        }
        try {
            codelist::save(target, rows);
        } catch (const codelist::Error& e) {
            reasons << e.message();
            continue;
        }
        out.ok = true;
        out.path = target;
        out.backup = QFileInfo::exists(readFrom) ? backup : QString();
        return out;
    }
    out.error = QString::fromUtf8("Tabulku sazeb nelze zapsat (%1). Sazby nebyly změněny.")
                    .arg(reasons.join(QStringLiteral("; ")));
    return out;
}

LawTable rateMarksTable(const RateTable& rates)
{
    LawTable table{QString::fromUtf8("Sazby ČNB (soubor 2t.csv)"), {}};
    for (int row = 1; row <= rates.rowCount(); ++row) {
        if (row > 1 && rates.mark(row).isEmpty())
            continue;
        const auto from = cz::tryParseDate(rates.cell(row, RateTable::DateColumn));
        const QString repo = rates.cell(row, RateTable::RepoColumn);
        const QString discount = rates.cell(row, RateTable::DiscountColumn);
        table.rows.append({from.value_or(QDate()),
                           QString::fromUtf8("repo %1 %, diskontní %2 %")
                               .arg(repo.isEmpty() ? QString::fromUtf8("–") : repo,
                                    discount.isEmpty() ? QString::fromUtf8("–") : discount),
                           QString::fromUtf8("ČNB"), rates.mark(row)});
    }
    return table;
}

} // namespace interest
