#pragma once
// Page logic of the rate update on "Sazby ČNB" ("Aktualizovat z ČNB",
// "Načíst ze souboru…") and of `tolarius-cli rates-update`: from the two
// histories' bytes to the differences the user sees, and from the user's
// "Převzít" to the written table. Fetching the bytes is the network's part
// (interest/net); everything that decides what changes is here, so that the
// window, the command line and the tests run the same steps.

#include "interest/ratefiles.h"
#include "interest/ratehistory.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace interest {

// Where the histories come from: the settings file's section "Sazby", keys
// "Repo" and "Diskont" (addresses), "TimeoutMs" (the whole download's limit).
inline constexpr const char* kRateSection = "Sazby";
inline constexpr int kDefaultRateTimeoutMs = 15000;
QString defaultRepoAddress();
QString defaultDiscountAddress();

struct RateSources {
    QString repo;
    QString discount;
    int timeoutMs = kDefaultRateTimeoutMs;
};
RateSources readRateSources(const QString& settingsFile);

struct RatePlan {
    QString refusal; // not empty: refused whole, nothing to take
    RateMerge merge;
    QString readFrom;    // the table the histories were merged with
    QStringList preview; // the differences in words (describeMerge)

    bool refused() const { return !refusal.isEmpty(); }
    bool differs() const { return !refused() && merge.differs(); }
};

// Checks both histories and merges them with the table the program reads.
// `repoSource`, `discountSource` name them in messages.
RatePlan planRateUpdate(const QByteArray& repo, const QString& repoSource, const QByteArray& discount,
                        const QString& discountSource, const QString& programFolder, const QString& userFolder,
                        const QDate& today);

// The same from two files the user chose; a file that cannot be read, or is
// over the size limit, is refused before it is read whole.
RatePlan planRateUpdateFromFiles(const QString& repoPath, const QString& discountPath, const QString& programFolder,
                                 const QString& userFolder, const QDate& today);

// The two files the user chose, as (repo, discount): told apart by their
// header lines, in the order given when the headers do not tell (the check
// then names the wrong header). None unless there are exactly two.
std::optional<std::pair<QString, QString>> orderHistoryFiles(const QStringList& files);
QString chooseBothFilesMessage();

// "Převzít": writes the merged table (see writeRateTable).
RateWrite takeRateUpdate(const RatePlan& plan, const QString& userFolder);

// What the user reads after the table was written.
QString rateUpdateTakenMessage(const RatePlan& plan, const RateWrite& written);

} // namespace interest
