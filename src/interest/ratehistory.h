#pragma once
// The central bank's own rate histories and their merge into "2t.csv".
//
// The bank publishes one plain file a rate: UTF-8 (with a BOM), a header line
// "PLATNA_OD|CNB_REPO_SAZBA_V_%" (the discount rate:
// "PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%"), then one line a change, "YYYYMMDD|rate"
// with a decimal comma, oldest first. A file is taken whole or not at all:
// whatever does not look exactly like that is refused with a message naming
// the line, because a half-understood file would put wrong rates into
// interest that people pay.
//
// The merge is a pure function of the program's table and the two histories:
// it says which rows are new, which change (old -> new) and which the bank
// merely confirms, and gives the table to write.

#include "shell/codelist.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace interest {

enum class BankRate { Repo, Discount };

// A refusal of the update; message() is the Czech text the user sees.
class RateUpdateError : public std::runtime_error {
public:
    explicit RateUpdateError(const QString& message);
    QString message() const;
};

struct BankRecord {
    QDate from;
    QString text; // as the bank wrote it, e.g. "3,50"
    double value = 0;
};

// One history, oldest first as published.
struct BankHistory {
    BankRate rate = BankRate::Repo;
    QList<BankRecord> records;
};

// The largest history accepted: the real files are a few kilobytes.
inline constexpr qint64 kMaxHistoryBytes = 1024 * 1024;

// The header line of a history.
QString bankHeader(BankRate rate);

// Reads one history. `source` names the file or address in the messages.
// Throws RateUpdateError for anything but a well-formed history: an HTML page,
// a wrong header, a malformed line, a date twice, dates out of order, a rate
// outside 0–100 %, no record at all, more than kMaxHistoryBytes.
BankHistory parseBankHistory(const QByteArray& bytes, BankRate rate, const QString& source);

// The mark field of a row that came from the bank, as written in "2t.csv"
// ("CNB 13.12.2026": plain ASCII, so that any reader of the file keeps it),
// and as the user reads it ("ČNB, staženo 13.12.2026").
QString bankMarkField(const QDate& fetched);
bool isBankMarkField(const QString& field);
QString markFieldText(const QString& field); // the bank's field in words; any other field unchanged

// The bank's histories older than this day are not merged: the table's older
// rows (before the repo rate existed) stay as the program ships them.
QDate mergeStart();

struct RateRowChange {
    QDate date;
    QStringList before; // date, repo, discount, mark; empty for a new row
    QStringList after;
};

struct RateMerge {
    codelist::Rows rows;            // the merged table, newest first, ready to write
    QList<RateRowChange> added;     // rows the table lacked, newest first
    QList<RateRowChange> changed;   // rows whose repo or discount rate differs
    QList<RateRowChange> confirmed; // same rates, now marked as the bank's
    QList<QDate> keptWithoutBank;   // rows since mergeStart() the bank's files lack (kept)
    QDate firstAffected;            // the earliest new or changed row; invalid when none

    bool differs() const { return !added.isEmpty() || !changed.isEmpty() || !confirmed.isEmpty(); }
};

// Merges the histories into `table` (the rows of "2t.csv": date, repo,
// discount and an optional mark). On each day either history changes, the
// row takes both rates in force that day (the one that did not change is
// carried forward). Rows before mergeStart() and rows the bank's files lack
// are kept as they are. Rates are compared as numbers ("3,5" equals "3,50").
// Throws RateUpdateError when a table row's date cannot be read.
RateMerge mergeBankHistories(const codelist::Rows& table, const BankHistory& repo, const BankHistory& discount,
                             const QDate& fetched);

// The differences as the user reads them before taking them: new rows, changed
// rows (old -> new), confirmed rows, kept rows and the first day affected.
QStringList describeMerge(const RateMerge& merge);

// "Sazby jsou aktuální."
QString ratesCurrentMessage();

} // namespace interest
