#pragma once
// "Načíst ze souboru…" on "Číselníky": a table of basic rates or fuel prices
// in the program's own form (the one it ships: "amortizace.csv", "phm.csv"),
// for instance one file an office shares. The file is checked whole; the
// user sees what changes before anything is written; taking it writes the
// user's own copy of the table (the program folder is only read) through the
// checked replacement, keeping the old copy as ".bak". Rows the table has
// and the file lacks are kept.

#include "shell/codelist.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace travel {

enum class TravelList { BasicRates, FuelPrices };

struct CodeListPlan {
    QString refusal; // not empty: refused whole
    TravelList list = TravelList::BasicRates;
    QString target;      // the table to be replaced
    codelist::Rows rows; // the table to write, newest first
    QStringList preview; // the differences in words
    int added = 0;
    int changed = 0;

    bool refused() const { return !refusal.isEmpty(); }
    bool differs() const { return !refused() && (added > 0 || changed > 0); }
};

// The largest file accepted.
inline constexpr qint64 kMaxImportBytes = 1024 * 1024;

// Checks `path` (which table it is follows from its fields: 2 or 4 a line
// for the basic rates, 7, 8 or 10 for the fuel prices) and merges it with that
// table as the program reads it now: rows of new days are added, rows of the
// same day take the file's values. The result goes to `userFolder`; without
// one (a platform without a home folder), beside the program.
CodeListPlan planCodeListImport(const QString& path, const QString& programFolder,
                                const QString& userFolder = QString());

// The travel table `fileName` to read: the user's copy in `userFolder` when
// it is there, readable and reaches at least as far as the shipped one in
// `programFolder` (a newer program brings newer days, which then win);
// otherwise the shipped one.
QString travelTableToRead(const QString& programFolder, const QString& userFolder, const char* fileName);

struct CodeListWrite {
    bool ok = false;
    QString path;
    QString backup;
    QString error;
};
// "Převzít".
CodeListWrite takeCodeListImport(const CodeListPlan& plan);

// "Číselník je aktuální." and what was taken.
QString codeListCurrentMessage();
QString codeListTakenMessage(const CodeListPlan& plan, const CodeListWrite& written);

} // namespace travel
