#pragma once
// Where "2t.csv" is read from and written to once the user can take the
// bank's rates: the program's folder when it can be written, else the user's
// folder (the one "userPath.dat" names, or the desktop's data folder for
// Tolarius when there is none). A copy in the user's folder is read when it
// is at least as new as the program's own table, so that a newer release's
// table is not hidden behind an older download.

#include "shell/codelist.h"
#include "shell/datedrule.h"

#include <QString>

namespace interest {

// The folder of the user's copy of the rate table.
QString userRateFolder(const QString& userFolder);

// The rate table to read: the user's copy when it reads and its newest row is
// not older than the program's, else the program's.
QString rateFileToRead(const QString& programFolder, const QString& userFolder);

struct RateWrite {
    bool ok = false;
    QString path;   // the table written
    QString backup; // the previous table, kept as "2t.csv.bak" beside it
    QString error;  // why nothing was written
};

// Writes `rows` as the new rate table through the checked replacement, after
// keeping the table it was merged with (`readFrom`) as a ".bak" beside the
// new one. Only the user's copy is written: the program's folder is read-only
// at run time (an installed copy cannot write there, and a reinstall would
// drop what was written). The reader takes the user's copy while it is not
// older than the shipped one. Nothing is left half-written: a failure keeps
// the old table.
RateWrite writeRateTable(const codelist::Rows& rows, const QString& readFrom, const QString& userFolder);

class RateTable;

// The rows of the rate table that carry a mark (a rate no announcement
// confirms, rows taken from the bank), as "Právní stav" and `tolarius-cli law`
// list them; the newest row is listed always.
LawTable rateMarksTable(const RateTable& rates);

} // namespace interest
