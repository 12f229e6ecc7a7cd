#pragma once
// Where statutory interest rests on a central bank rate that no announcement
// confirms (a row of "2t.csv" marked UNVERIFIED), the claim says so: the
// claim row's source note (its tooltip and the printed report's note) and a
// line of the statement. A row taken from the bank's own file needs no note.

#include "interest/ratetable.h"

#include <QDate>
#include <QString>
#include <QStringList>

class CalcGrid;

namespace interest {

// The note for a statutory claim due on `due` with interest up to `end`: one
// line per rate row needing a notice that the computation reads; empty when
// none does or a lookup fails (the computation itself then refuses).
QString statutoryRateNote(const RateTable& rates, const QDate& due, const QDate& end);

// Puts `note` on claim row `row`, replacing an earlier rate note there and
// keeping any other note the row carries.
void setRateNote(CalcGrid& claims, int row, const QString& note);

// For "Vypočítat": every statutory claim's rate note made anew from the
// table as it is now; returns the statement lines ("Pohledávka č. N: …").
QStringList refreshStatutoryRateNotes(CalcGrid& claims, const RateTable& rates);

} // namespace interest
