/*
 * Turns the deadline page's typed forms into computed deadlines and keeps the shared CalendarState
 * in step with them. readDeadline validates a DeadlineForm and calls deadlines::computeDeadline.
 * The overload taking `which` then swaps that deadline's bars into the month view and records it
 * in drawn[which - 1]. It then rebuilds the year-view marks from drawn alone through
 * redrawDeadlineMarks. The period functions replace the calendar with one range, and the rest
 * build an iCalendar event and copy forms to and from a Calculation's stored texts.
 */
#include "deadlines/deadlinelogic.h"

#include "deadlines/holidays.h"
#include "shell/czech.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QStringList>
#include <utility>

namespace deadlines {

namespace {

// readDeadline compares with <=, so 30.12.1899 itself is refused and 31.12.1899 is the first event
// it accepts.
const QDate kDayZero(1899, 12, 30); // the first day no event can be

QString barText(const QString& name, const QString& fallback)
{
    // The four leading spaces are part of every bar's text, whether it comes from a typed name or
    // from the fallback.
    return QStringLiteral("    ") + (name.isEmpty() ? fallback : name);
}

QString describeUnit(Unit unit)
{
    return unitNames().at(int(unit));
}

} // namespace

QString resultCaption(bool computed)
{
    return computed ? QStringLiteral("Konec lhůty:") : QStringLiteral("Konec lhůty: ");
}

QString periodCaption(bool computed)
{
    return computed ? QStringLiteral("Délka lhůty:") : QStringLiteral("Délka lhůty: ");
}

// The checks run in a fixed order and stop at the first refusal: empty count, type out of range,
// event date, suspension, then the count's value. Only the empty count sets a status of its own;
// every other refusal keeps the status the outcome starts with.
DeadlineOutcome readDeadline(const DeadlineForm& form)
{
    DeadlineOutcome out;
    const QString count = form.count.trimmed();
    if (count.isEmpty()) {
        out.status = DeadlineStatus::EmptyCount;
        out.refusal = QStringLiteral("Zadejte počet jednotek.");
        return out;
    }
    if (form.type < 0 || form.type >= unitNames().size()) {
        out.refusal = QStringLiteral("Zvolte typ lhůty.");
        return out;
    }
    const std::optional<QDate> event = cz::tryParseDate(form.event);
    if (!event) {
        out.refusal = QStringLiteral("Datum události '%1' není platné datum.").arg(form.event);
        return out;
    }
    if (*event <= kDayZero) {
        out.refusal = QStringLiteral("Datum události musí být pozdější než 30.12.1899.");
        return out;
    }
    std::optional<Suspension> suspension;
    // A suspension is read only when both of its fields hold text. When either one is blank, the
    // deadline is computed without a suspension and no refusal is given.
    if (!form.suspensionFrom.trimmed().isEmpty() && !form.suspensionTo.trimmed().isEmpty()) {
        const std::optional<QDate> from = cz::tryParseDate(form.suspensionFrom);
        const std::optional<QDate> to = cz::tryParseDate(form.suspensionTo);
        if (!from || !to) {
            out.refusal = QStringLiteral("Počátek i konec stavění lhůty musí být platná data.");
            return out;
        }
        if (*to < *from) {
            out.refusal = QStringLiteral("Konec stavění lhůty (%1) je před jeho počátkem (%2).")
                              .arg(cz::formatDate(*to), cz::formatDate(*from));
            return out;
        }
        suspension = Suspension{*from, *to};
    }
    // A count that is not a whole number, or a negative one, is no deadline:
    // refused before anything of the calendar changes.
    const std::optional<long long> n = cz::tryParseInteger(count);
    if (!n || *n < 0) {
        out.refusal = QStringLiteral("Počet jednotek musí být celé nezáporné číslo, ne '%1'.").arg(count);
        return out;
    }
    out.deadline = deadlines::computeDeadline(*event, Unit(form.type), *n, suspension);
    if (!out.deadline) {
        out.refusal = QStringLiteral("Konec lhůty by ležel mimo kalendář.");
        return out;
    }
    out.status = DeadlineStatus::Computed;
    out.resultText = endText(out.deadline->end);
    out.explanation = explanation(*out.deadline);
    return out;
}

// Bars are listed in the order of Bar's fields: from, to, text, colour, tag, fixed, readOnly.
// Without a counted suspension the deadline is a single bar, read-only only for deadline 1. With
// one, it splits into up to three bars: running, then the suspension in red, then running again.
QList<Bar> deadlineBars(int which, const Deadline& d, const DeadlineForm& form)
{
    const QString fallback = which == 1 ? QStringLiteral("Lhůta 1") : QStringLiteral("Lhůta 2");
    const QString suspensionFallback = which == 1 ? QStringLiteral("Stavění lhůty 1")
                                                  : QStringLiteral("Stavění lhůty 2");
    const quint32 running = which == 1 ? colour::Blue : colour::Purple;
    const QString text = barText(form.name, fallback);
    if (!d.counted)
        return {{d.firstDay, d.end, text, running, which, true, which == 1}};
    const Suspension& s = *d.counted;
    QList<Bar> bars;
    // A suspension that began before the event leaves nothing before it.
    if (d.firstDay < s.from)
        bars.append({d.firstDay, s.from.addDays(-1), text, running, which, true, false});
    bars.append({s.from, s.to, barText(form.suspensionName, suspensionFallback), colour::Red, which, true, false});
    // The second running part starts on the day after the suspension. For example, a counted
    // suspension of 10–12 March with an end of 20 March gives a bar from 13 to 20 March.
    bars.append({s.to.addDays(1), d.end, text, running, which, true, false});
    return bars;
}

// All three ranges are built and the empty ones are dropped. A counted suspension that starts on
// the first day makes the first range end before it begins, so that range is skipped.
QList<DayMarks> deadlineMarks(int which, const Deadline& d)
{
    const quint32 running = which == 1 ? colour::Green : colour::Purple;
    if (!d.counted)
        return {{d.firstDay, d.end, running, which, QString(), true}};
    const Suspension& s = *d.counted;
    QList<DayMarks> marks;
    const DayMarks ranges[] = {
        {d.firstDay, s.from.addDays(-1), running, which, QString(), true},
        {s.from, s.to, colour::Red, which, QString(), true},
        {s.to.addDays(1), d.end, running, which, QString(), true},
    };
    for (const DayMarks& m : ranges)
        if (m.from <= m.to)
            marks.append(m);
    return marks;
}

// `which` must be 1 or 2, since it both tags the bars and selects drawn[which - 1]. A refused form
// leaves the calendar untouched.
DeadlineOutcome computeDeadline(int which, const DeadlineForm& form, CalendarState& calendar)
{
    DeadlineOutcome out = readDeadline(form);
    if (out.status != DeadlineStatus::Computed)
        return out;
    // Deadline 1 starts the month view afresh, deadline 2 replaces its own
    // bars. The year view shows what the month view shows, and the holidays.
    if (which == 1) {
        calendar.bars.clear();
        // Clearing every bar also removes deadline 2's bars, so its drawn entry is dropped too.
        // This keeps the year view's marks matching the month view's bars.
        calendar.drawn[1].reset();
    } else {
        calendar.bars.removeIf([which](const Bar& b) { return b.tag == which; });
    }
    calendar.shownMonth = out.deadline->firstDay;
    calendar.bars += deadlineBars(which, *out.deadline, form);
    calendar.drawn[which - 1] = out.deadline;
    redrawDeadlineMarks(calendar);
    return out;
}

void forgetDeadline(int which, CalendarState& calendar)
{
    calendar.bars.removeIf([which](const Bar& b) { return b.tag == which; });
    calendar.drawn[which - 1].reset();
    redrawDeadlineMarks(calendar);
}

// Holiday marks and the period's tag-0 marks stay. Only deadline marks are rebuilt, deadline 1's
// before deadline 2's, which is the order marksOn then reports them in.
void redrawDeadlineMarks(CalendarState& calendar)
{
    calendar.marks.removeIf([](const DayMarks& m) { return m.tag == 1 || m.tag == 2; });
    for (int which = 1; which <= 2; ++which)
        if (const std::optional<Deadline>& d = calendar.drawn[which - 1])
            calendar.marks += deadlineMarks(which, *d);
}

bool countChangeComputes(const QString& count)
{
    const std::optional<long long> n = cz::tryParseInteger(count);
    return !count.isEmpty() && n && *n != -1;
}

bool dateChangeComputes(const DeadlineForm& form)
{
    return form.type >= 0 && !form.count.isEmpty() && cz::tryParseDate(form.event).has_value();
}

bool keyComputes(int which, const DeadlineForm& form)
{
    return which == 1 || !form.count.isEmpty();
}

// Only the count, event and type are reset; the name and suspension texts keep what they held.
void resetDeadlineForm(DeadlineForm& form, const QDate& today)
{
    form.count.clear();
    form.event = cz::formatDate(today);
    form.type = 0;
}

void clearDeadlines(CalendarState& calendar, DeadlineForm& first, DeadlineForm& second)
{
    calendar.bars.clear();
    calendar.drawn[0].reset();
    calendar.drawn[1].reset();
    redrawDeadlineMarks(calendar);
    // Both forms are replaced by default-constructed ones rather than reset with a date, so this
    // call does not fill in today as the event.
    for (DeadlineForm* f : {&first, &second})
        *f = DeadlineForm();
}

// ---- length of a period ------------------------------------------------------

PeriodOutcome readPeriod(const QString& start, const QString& end)
{
    PeriodOutcome out;
    const std::optional<QDate> from = cz::tryParseDate(start);
    const std::optional<QDate> to = cz::tryParseDate(end);
    if (!from || !to) {
        out.refusal = QStringLiteral("Počátek i konec lhůty musí být platná data.");
        return out;
    }
    if (*to < *from) {
        out.refusal = QStringLiteral("Konec lhůty nesmí být před jejím počátkem.");
        return out;
    }
    out.computed = true;
    // Both days count: 1.1. to 3.1. gives 3, which is shown as "3 dny".
    out.days = from->daysTo(*to) + 1;
    out.text = dayCountText(out.days);
    return out;
}

PeriodOutcome computePeriod(const QString& start, const QString& end, bool endChanged, CalendarState& calendar)
{
    PeriodOutcome out = readPeriod(start, end);
    if (!out.computed)
        return out;
    const QDate from = *cz::tryParseDate(start);
    const QDate to = *cz::tryParseDate(end);
    // The period replaces the whole calendar, holiday marks included, with one bar and one mark,
    // both tagged 0. The bar is fixed unless the end was the field that changed.
    calendar.bars = {{from, to, QStringLiteral("    Lhůta"), colour::Blue, 0, !endChanged, false}};
    calendar.marks = {{from, to, colour::Green, 0, QString(), true}};
    calendar.shownMonth = from;
    return out;
}

// ---- the .ics hand-over -------------------------------------------------------

namespace {

QString icsText(QString text)
{
    // The backslash is escaped first, so the backslashes added for ';', ',' and line breaks are
    // not doubled. CRLF is replaced before a lone CR or LF, so it becomes a single \n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char(';'), QLatin1String("\\;"));
    text.replace(QLatin1Char(','), QLatin1String("\\,"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

// A content line folded at 75 octets, never inside a UTF-8 sequence.
QString folded(const QString& line)
{
    QString out;
    int octets = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A surrogate pair is measured and copied as one character, so a fold never splits it.
        QString ch(line.at(i));
        if (line.at(i).isHighSurrogate() && i + 1 < line.size())
            ch += line.at(++i);
        const int size = int(ch.toUtf8().size());
        if (octets + size > 75) {
            out += QStringLiteral("\r\n ");
            // The continuation line starts with a space, which counts as its first octet.
            octets = 1;
        }
        out += ch;
        octets += size;
    }
    return out + QStringLiteral("\r\n");
}

QString icsDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QString deadlineTitle(int which, const DeadlineForm& form)
{
    if (!form.name.trimmed().isEmpty())
        return form.name.trimmed();
    return which == 1 ? QStringLiteral("Lhůta 1") : QStringLiteral("Lhůta 2");
}

QString deadlineIcs(int which, const Deadline& d, const DeadlineForm& form, const QDateTime& stamp, const QString& uid,
                    const IcsMatter& matter)
{
    const QString title = deadlineTitle(which, form);
    QStringList about;
    if (!matter.client.trimmed().isEmpty())
        about << QStringLiteral("Klient: %1").arg(matter.client.trimmed());
    if (!matter.subject.trimmed().isEmpty())
        about << QStringLiteral("Věc: %1").arg(matter.subject.trimmed());
    about << QStringLiteral("Datum události: %1").arg(cz::formatDate(d.event))
          << QStringLiteral("Typ lhůty: %1").arg(describeUnit(d.unit))
          << QStringLiteral("Počet jednotek: %1").arg(d.count);
    if (d.counted) {
        const QString name = form.suspensionName.trimmed();
        about << QStringLiteral("Stavění lhůty%1: %2 – %3 (%4)")
                     .arg(name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name),
                          cz::formatDate(d.counted->from), cz::formatDate(d.counted->to),
                          dayCountText(d.suspensionDays));
    }
    about << QStringLiteral("Konec lhůty: %1").arg(endText(d.end));

    // The reminder at nine in the morning of the working day before the end.
    const qint64 before = previousWorkingDay(d.end).daysTo(d.end);
    const QString trigger = before > 1 ? QStringLiteral("-P%1DT15H").arg(before - 1) : QStringLiteral("-PT15H");

    // The event is an all-day one: DTEND is the day after the end because DATE end values are
    // exclusive, and TRANSP:TRANSPARENT keeps the event from blocking time.
    const QStringList lines = {
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:-//Tolarius//Lhůtník//CS"),
        QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("METHOD:PUBLISH"),
        QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("UID:") + uid,
        QStringLiteral("DTSTAMP:") + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")),
        QStringLiteral("DTSTART;VALUE=DATE:") + icsDate(d.end),
        QStringLiteral("DTEND;VALUE=DATE:") + icsDate(d.end.addDays(1)),
        QStringLiteral("SUMMARY:") + icsText(title),
        QStringLiteral("DESCRIPTION:") + icsText(about.join(QLatin1Char('\n'))),
        QStringLiteral("TRANSP:TRANSPARENT"),
        QStringLiteral("BEGIN:VALARM"),
        QStringLiteral("ACTION:DISPLAY"),
        QStringLiteral("DESCRIPTION:") + icsText(title),
        QStringLiteral("TRIGGER;RELATED=START:") + trigger,
        QStringLiteral("END:VALARM"),
        QStringLiteral("END:VEVENT"),
        QStringLiteral("END:VCALENDAR"),
    };
    QString text;
    // Every line, the last one included, is folded and ends with CRLF.
    for (const QString& l : lines)
        text += folded(l);
    return text;
}

// The UID depends only on the trimmed client, the trimmed subject and `which`. Exporting the same
// deadline of the same matter again therefore gives the same UID.
QString deadlineUid(int which, const IcsMatter& matter)
{
    // The client and the matter as the user typed them, blanks around them
    // aside; a separator that no typed text holds keeps "a"+"bc" from
    // meeting "ab"+"c".
    const QByteArray key =
        (matter.client.trimmed() + QChar(0) + matter.subject.trimmed() + QChar(0) + QString::number(which)).toUtf8();
    // The UID takes the first 32 hex digits, that is 128 bits, of the SHA-256 digest.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("lhuta-%1-%2@tolarius").arg(which).arg(QString::fromLatin1(hash));
}

namespace {

// The texts a form and the calculation's copy of it hold alike.
using FormText = QString DeadlineForm::*;
using StoredText = QString Calculation::DeadlineTexts::*;
// Both copying functions walk this table. A text added to both structs needs one entry here to be
// stored and restored.
constexpr std::pair<FormText, StoredText> kSharedTexts[] = {
    {&DeadlineForm::count, &Calculation::DeadlineTexts::count},
    {&DeadlineForm::event, &Calculation::DeadlineTexts::event},
    {&DeadlineForm::name, &Calculation::DeadlineTexts::name},
    {&DeadlineForm::suspensionFrom, &Calculation::DeadlineTexts::suspensionFrom},
    {&DeadlineForm::suspensionTo, &Calculation::DeadlineTexts::suspensionTo},
    {&DeadlineForm::suspensionName, &Calculation::DeadlineTexts::suspensionName},
};

} // namespace

Calculation::DeadlineTexts storedDeadline(const DeadlineForm& form)
{
    Calculation::DeadlineTexts t;
    // The type is stored as its index, and -1 (no type) is stored as an empty string.
    t.kind = form.type >= 0 ? QString::number(form.type) : QString();
    for (const auto& [formText, storedText] : kSharedTexts)
        t.*storedText = form.*formText;
    return t;
}

DeadlineForm deadlineFormOf(const Calculation::DeadlineTexts& stored)
{
    DeadlineForm f;
    bool ok = false;
    const int kind = stored.kind.toInt(&ok);
    // A kind that is not a number, or lies outside the list's range, reads back as -1, meaning no
    // type chosen.
    f.type = ok && kind >= 0 && kind < unitNames().size() ? kind : -1;
    for (const auto& [formText, storedText] : kSharedTexts)
        f.*formText = stored.*storedText;
    return f;
}

} // namespace deadlines
