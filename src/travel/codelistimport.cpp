/*
 * Checks a code-list file the user picks, merges it into the travel table the program currently
 * reads, describes the differences, and writes the merged table on request. planCodeListImport
 * does all the reading and checking and returns either a plan (target, merged rows, counts,
 * preview) or a refusal. Its checks throw Refusal internally, so any failed check abandons the
 * plan whole. takeCodeListImport acts only on a plan that differs, and backs up the existing
 * target before saving. The table kind is decided only by the field count of the file's first
 * line, which fixes the headers, the value columns and the file name used for both reading and
 * writing.
 */
#include "travel/codelistimport.h"

#include "shell/czech.h"
#include "shell/replacefile.h"
#include "travel/codetables.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <optional>

namespace travel {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Appended to every refusal and write error, so the user learns the table stayed as it was.
const QString kNothingChanged = QString::fromUtf8(" Číselník nebyl změněn.");

// Thrown by the checks inside planCodeListImport and caught at its end. A refusal from any depth
// therefore yields an empty plan that carries only the text.
struct Refusal {
    QString text;
};

[[noreturn]] void refuseLine(const QString& source, int line, const QString& text)
{
    // line is 1-based, as planCodeListImport counts it.
    throw Refusal{u8("%1, řádek %2: ").arg(source).arg(line) + text + kNothingChanged};
}

// A row in words: each value with its header; the decree and the mark only
// where the row names them.
QString rowText(const QStringList& headers, const QStringList& row, int lastValueColumn)
{
    // Column 0, the date, is skipped because the caller prints it first. An empty value column
    // shows as a dash, while an empty decree or mark is left out. For example, the basic-rate row
    // {date, "5,9", "", ""} reads "sazba (Kč/km) 5,9".
    QStringList parts;
    for (int c = 1; c < headers.size(); ++c) {
        const QString value = row.value(c);
        if (c > lastValueColumn && value.isEmpty())
            continue;
        parts << headers.at(c) + QStringLiteral(" ") + (value.isEmpty() ? u8("–") : value);
    }
    return parts.join(QStringLiteral(", "));
}

// The file keeps the columns its rows fill: a table of an older form stays
// in that form.
QStringList withoutTrailingEmptyCells(QStringList row)
{
    // Never cuts below the date and one value. Only cells at the end are removed, so an empty
    // middle cell stays and keeps the column positions.
    while (row.size() > 2 && row.last().isEmpty())
        row.removeLast();
    return row;
}

// Values compare as numbers ("5,9" is "5,90"), the decree and mark as text.
bool sameValues(const QStringList& a, const QStringList& b, int columns, int lastValueColumn)
{
    // a is the current table's row and b the file's. A value present on one side and missing on
    // the other differs, while both empty is equal. The decree and mark compare as text, and only
    // when the file gives them.
    for (int c = 1; c < columns; ++c) {
        const QString x = a.value(c).trimmed();
        const QString y = b.value(c).trimmed();
        if (c > lastValueColumn) {
            // A file of the older form names no decree: the table's stays.
            if (!y.isEmpty() && x != y)
                return false;
            continue;
        }
        if (x.isEmpty() != y.isEmpty() || (!x.isEmpty() && cz::numberOrZero(x) != cz::numberOrZero(y)))
            return false;
    }
    return true;
}

} // namespace

QString travelTableToRead(const QString& programFolder, const QString& userFolder, const char* fileName)
{
    const QString shipped = QDir(programFolder).filePath(QLatin1String(fileName));
    // Without a user folder there is no own copy to prefer.
    if (userFolder.isEmpty())
        return shipped;
    return codelist::newerOwnCopy(shipped, QDir(userFolder).filePath(QLatin1String(fileName)));
}

CodeListPlan planCodeListImport(const QString& path, const QString& programFolder, const QString& userFolder)
{
    CodeListPlan plan;
    // Native separators are used only in messages; the file itself is opened by path.
    const QString source = QDir::toNativeSeparators(path);
    try {
        const QFileInfo info(path);
        if (!info.isFile())
            throw Refusal{u8("Soubor „%1“ nelze načíst: neexistuje nebo to není obyčejný soubor.").arg(source)
                          + kNothingChanged};
        if (info.size() > kMaxImportBytes)
            throw Refusal{u8("Soubor „%1“ je větší než 1 MB; číselník má jen několik kilobajtů.").arg(source)
                          + kNothingChanged};
        codelist::Rows rows;
        try {
            // The program's own form: its delimiter, never guessed; the lines
            // are checked below one by one.
            rows = codelist::loadOwn(path);
        } catch (const codelist::Error& e) {
            throw Refusal{e.message() + kNothingChanged};
        }
        // Which table it is follows from the fields of a line: the basic rates
        // have a date and a rate (2), then the decree and the mark (4); the
        // fuel prices a date and six prices (7), electricity (8), then the
        // decree and the mark (10). Tables of older versions lack the later
        // columns, which then stay empty.
        const int fields = int(rows.first().size());
        if (fields != 2 && fields != 4 && fields != 7 && fields != 8 && fields != 10)
            refuseLine(source, 1,
                       u8("má %1 polí; číselník amortizace má 2 pole (datum, sazba) nebo 4 (i předpis "
                          "a ověření), ceník PHM 7 (datum a šest cen), 8 (i elektřina) nebo 10 (i předpis "
                          "a ověření).")
                           .arg(fields));
        // 2 or 4 fields mean the basic rates; the other accepted counts (7, 8, 10) mean the fuel
        // prices.
        plan.list = fields == 2 || fields == 4 ? TravelList::BasicRates : TravelList::FuelPrices;
        const QStringList& headers = plan.list == TravelList::BasicRates ? basicRateHeaders() : fuelPriceHeaders();
        const int columns = int(headers.size());
        // Columns 1 up to lastValueColumn are numbers, and those after it are the decree and mark.
        // For the basic rates that leaves column 1 only.
        const int lastValueColumn = plan.list == TravelList::BasicRates ? 1 : kLastFuelColumn;
        const char* fileName = plan.list == TravelList::BasicRates ? kBasicRateFileName : kFuelPriceFileName;
        // The merge starts from whichever copy the program reads now, but the result goes to the
        // user's folder when there is one. A first import therefore carries the shipped rows into
        // the user's file.
        const QString readFrom = travelTableToRead(programFolder, userFolder, fileName);
        plan.target = QDir(userFolder.isEmpty() ? programFolder : userFolder).filePath(QLatin1String(fileName));

        // lineOf maps each date to the 1-based line it first appeared on, for the duplicate
        // message. previous holds the last row's date, to enforce newest-first order.
        QMap<QDate, int> lineOf;
        std::optional<QDate> previous;
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows.at(i);
            const int line = i + 1;
            // Every line must have as many fields as the first, so one file cannot mix forms.
            if (row.size() != fields)
                refuseLine(source, line, u8("má %1 polí místo %2.").arg(row.size()).arg(fields));
            const auto date = cz::tryParseDate(row.at(0));
            if (!date)
                refuseLine(source, line, u8("„%1“ není datum.").arg(row.at(0).left(40)));
            if (lineOf.contains(*date))
                refuseLine(source, line,
                           u8("den %1 je v souboru podruhé (poprvé na řádku %2).")
                               .arg(cz::formatDate(*date))
                               .arg(lineOf.value(*date)));
            // Duplicates are caught above, so this only refuses a day later than the line before
            // it. Across the checks, dates must fall strictly from line to line.
            if (previous && *date > *previous)
                refuseLine(source, line,
                           u8("den %1 je novější než řádek před ním; řádky mají jít od nejnovějšího.")
                               .arg(cz::formatDate(*date)));
            // Only value columns this file has are checked. min keeps a 7-field fuel file from
            // reaching column 7, and the decree and mark are not numbers. Empty values pass,
            // leaving a gap.
            for (int c = 1; c < std::min(fields, lastValueColumn + 1); ++c) {
                const QString value = row.at(c).trimmed();
                if (value.isEmpty())
                    continue;
                const auto number = cz::tryParseNumber(value);
                if (!number)
                    refuseLine(source, line, u8("„%1“ (%2) není číslo.").arg(value.left(40), headers.at(c)));
                // The range is open at both ends: 0 and 1000 are refused, while 999,99 passes.
                if (*number <= 0 || *number >= 1000)
                    refuseLine(source, line, u8("%1 %2 Kč leží mimo rozsah 0 až 1 000 Kč.").arg(headers.at(c), value));
            }
            // Recorded only after every check on the line has passed.
            lineOf.insert(*date, line);
            previous = date;
        }

        // The table as the program reads it now; a missing one is empty.
        codelist::Rows current;
        // A current table that cannot be read counts as empty, so the result then holds only the
        // file's rows.
        try {
            current = codelist::loadOwn(readFrom);
        } catch (const codelist::Error&) {
        }
        QMap<QDate, QStringList> merged;
        QList<QStringList> unreadable; // rows of the current table that are no date stay, last
        for (const QStringList& row : current) {
            // Cut or padded to the header width, so current rows compare and merge column by
            // column with the file's rows.
            QStringList r = row.mid(0, columns);
            while (r.size() < columns)
                r << QString();
            // A row whose date does not read cannot be keyed, so it is set aside and appended
            // after the dated rows.
            if (const auto date = cz::tryParseDate(r.at(0)))
                merged.insert(*date, r);
            else
                unreadable << r;
        }
        QStringList added;
        QStringList changed;
        // row is a copy, padded so that rowText and the merged map see full-width rows.
        for (QStringList row : rows) {
            while (row.size() < columns)
                row << QString();
            // Every date was parsed in the checks above, so the optional holds a value here.
            const QDate date = *cz::tryParseDate(row.at(0));
            const auto found = merged.constFind(date);
            // A new day adds a row. A known day with different values replaces the current row and
            // is listed as old → new. An equal day is skipped without touching the map, so the
            // table's decree and mark stay.
            if (found == merged.cend()) {
                ++plan.added;
                added << QStringLiteral("  ") + row.at(0) + QStringLiteral("  ")
                             + rowText(headers, row, lastValueColumn);
            } else if (!sameValues(*found, row, columns, lastValueColumn)) {
                ++plan.changed;
                changed << QStringLiteral("  ") + row.at(0) + QStringLiteral("  ")
                               + rowText(headers, *found, lastValueColumn) + u8(" → ")
                               + rowText(headers, row, lastValueColumn);
            } else {
                continue;
            }
            merged.insert(date, row);
        }
        // QMap orders by ascending date, so walking back from the end gives the newest-first order
        // the table needs.
        for (auto it = merged.constEnd(); it != merged.constBegin();) {
            --it;
            plan.rows.append(withoutTrailingEmptyCells(it.value()));
        }
        for (const QStringList& row : unreadable)
            plan.rows.append(withoutTrailingEmptyCells(row));
        // Every line as wide as the widest, so that the table stays one form.
        qsizetype width = 0;
        for (const QStringList& row : plan.rows)
            width = std::max(width, row.size());
        for (QStringList& row : plan.rows)
            while (row.size() < width)
                row << QString();
        plan.preview << (plan.list == TravelList::BasicRates ? u8("Číselník: amortizace (%1)")
                                                             : u8("Číselník: ceník PHM (%1)"))
                            .arg(QLatin1String(fileName));
        if (!added.isEmpty())
            plan.preview << QString() << u8("Nové řádky (%1):").arg(plan.added) << added;
        if (!changed.isEmpty())
            plan.preview << QString() << u8("Změněné řádky (%1):").arg(plan.changed) << changed;
        // merged holds every dated row of both tables, so its excess over the file's rows counts
        // the current rows the file lacks. For example, 10 merged rows from a file of 8 reports 2
        // kept. Undated rows are not counted.
        if (merged.size() > rows.size())
            plan.preview << QString() << u8("Řádky, které soubor nemá, zůstávají: %1").arg(merged.size() - rows.size());
    } catch (const Refusal& r) {
        // Reset so that a refused plan carries no partial rows or counts; differs() then returns
        // false.
        plan = CodeListPlan();
        plan.refusal = r.text;
    }
    return plan;
}

CodeListWrite takeCodeListImport(const CodeListPlan& plan)
{
    CodeListWrite out;
    // A plan that adds or changes nothing writes nothing. A refused plan repeats its refusal, and
    // an unchanged one says the table is current.
    if (!plan.differs()) {
        out.error = plan.refused() ? plan.refusal : codeListCurrentMessage();
        return out;
    }
    QString reason;
    // The user's folder may not exist yet at a first import.
    if (!QDir().mkpath(QFileInfo(plan.target).absolutePath())) {
        out.error = u8("Složku „%1“ nelze vytvořit.")
                        .arg(QDir::toNativeSeparators(QFileInfo(plan.target).absolutePath()))
                    + kNothingChanged;
        return out;
    }
    const QString backup = plan.target + QStringLiteral(".bak");
    // The old table is copied to .bak first. If that fails, the function returns before anything
    // is saved.
    if (QFileInfo::exists(plan.target) && !ReplaceWithCopy(plan.target, backup, &reason)) {
        out.error = u8("Číselník „%1“ nelze zálohovat (%2).").arg(QDir::toNativeSeparators(plan.target), reason)
                    + kNothingChanged;
        return out;
    }
    try {
        codelist::save(plan.target, plan.rows);
    } catch (const codelist::Error& e) {
        out.error = e.message() + kNothingChanged;
        return out;
    }
    out.ok = true;
    out.path = plan.target;
    // A backup is reported only when the .bak file exists afterwards.
    out.backup = QFileInfo::exists(backup) ? backup : QString();
    return out;
}

QString codeListCurrentMessage()
{
    return u8("Číselník je aktuální.");
}

QString codeListTakenMessage(const CodeListPlan& plan, const CodeListWrite& written)
{
    QString text = u8("Číselník byl převzat: %1 nových, %2 změněných řádků. Soubor: „%3“.")
                       .arg(plan.added)
                       .arg(plan.changed)
                       .arg(QDir::toNativeSeparators(written.path));
    if (!written.backup.isEmpty())
        text += u8(" Předchozí: „%1“.").arg(QDir::toNativeSeparators(written.backup));
    return text;
}

} // namespace travel
