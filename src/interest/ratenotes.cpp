/*
 * Builds and places the notes that say a statutory claim's interest rests on a central bank rate
 * that no announcement confirms. statutoryRateNote asks the rate table about the dates the
 * computation would read and turns each row needing notice into one line. setRateNote swaps a
 * claim row's old rate lines for new ones, recognising them by their shared ending.
 * refreshStatutoryRateNotes runs both over every claim row and gathers the statement lines.
 */
#include "interest/ratenotes.h"

#include "interest/interestmath.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/calcgrid.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

namespace interest {

namespace {

// What closes every rate note, so that a later run can tell its own notes
// from the other notes of a row.
const QString kRateNoteEnd = QString::fromUtf8(" (ČNB).");

QDate halfYearStart(const QDate& date)
{
    return QDate(date.year(), date.month() <= 6 ? 1 : 7, 1);
}

} // namespace

QString statutoryRateNote(const RateTable& rates, const QDate& due, const QDate& end)
{
    if (!due.isValid() || !end.isValid())
        return QString();
    // The dates the computation asks the table about.
    QList<QDate> asked;
    const QDate regimeDate = regimeDateOfDelay(due);
    if (!statutoryRegimeAt(regimeDate).halfYears) {
        asked << regimeDate;
    } else {
        // Half-year regimes ask for the start of each half-year, from the one holding the due date
        // up to the end, capped at 100 dates; e.g. due 10. 3. 2015 and end 1. 2. 2016 asks 1. 1.
        // 2015, 1. 7. 2015 and 1. 1. 2016.
        for (QDate first = halfYearStart(due); first <= end && asked.size() < 100; first = first.addMonths(6))
            asked << first;
    }
    QStringList lines;
    try {
        for (const QDate& date : asked) {
            const RateTable::Rate rate = rates.lookup(date);
            if (!rate.found || !rates.rowNeedsNotice(rate.row))
                continue;
            const bool discount = statutoryRegimeAt(date).source == RateSource::DiscountAtDate;
            const QString what = QString::fromUtf8("%1 %2 % od %3")
                                     .arg(discount ? QString::fromUtf8("diskontní sazba")
                                                   : QString::fromUtf8("repo sazba"),
                                          rates.cell(rate.row,
                                                     discount ? RateTable::DiscountColumn : RateTable::RepoColumn),
                                          rates.cell(rate.row, RateTable::DateColumn));
            QString line = lawmarks::unverifiedNote(what);
            line.chop(1); // the note's full stop: the source closes it
            line += kRateNoteEnd;
            // Several asked dates can resolve to one table row, which would otherwise give the
            // same line twice.
            if (!lines.contains(line))
                lines << line;
        }
    } catch (const cz::ConversionError&) {
        return QString();
    }
    return lines.join(QLatin1Char('\n'));
}

void setRateNote(CalcGrid& claims, int row, const QString& note)
{
    QStringList lines;
    // Any line ending with kRateNoteEnd counts as an earlier rate note and is dropped; other lines
    // keep their order and the new note goes last.
    for (const QString& line : claims.rowSourceNote(row).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.endsWith(kRateNoteEnd))
            lines << line;
    if (!note.isEmpty())
        lines << note;
    claims.setRowSourceNote(row, lines.join(QLatin1Char('\n')));
}

QStringList refreshStatutoryRateNotes(CalcGrid& claims, const RateTable& rates)
{
    QStringList memo;
    for (int row = 1; row <= claims.dataRowCount(); ++row) {
        QString note;
        if (isStatutory(claimKindOf(claims.cell(row, claimcol::Rate), claims.cell(row, claimcol::Kind)))) {
            const auto due = cz::tryParseDate(claims.cell(row, claimcol::Due));
            const auto end = cz::tryParseDate(claims.cell(row, claimcol::End));
            // A claim that is not statutory, or whose due or end date does not read, gets an empty
            // note, which still clears an old rate note below.
            if (due && end)
                note = statutoryRateNote(rates, *due, *end);
        }
        setRateNote(claims, row, note);
        if (!note.isEmpty())
            memo << QString::fromUtf8("Pohledávka č. %1: %2").arg(row).arg(note);
    }
    return memo;
}

} // namespace interest
