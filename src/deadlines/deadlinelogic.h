#pragma once
// What the controls of the page "Lhůtník" do: the two deadlines with their
// suspensions drawn into one calendar, the clearing of the calendar, the
// length of a period and the holiday list. The page logic works on forms
// (the texts of the controls as typed) and on the calendars' state; the
// widgets read the forms, call these functions and apply what they return.

#include "deadlines/calendar.h"
#include "deadlines/deadline.h"
#include "shell/calculation.h"

#include <QDate>
#include <QString>
#include <optional>

namespace deadlines {

// The inputs of one deadline's tab ("1" or "2").
struct DeadlineForm {
    int type = -1;          // item of "Typ lhůty"; -1 none chosen
    QString count;          // `edLhutnik1`
    QString event;          // `dtLhutnikStartDate1`
    QString name;           // `edLhutaNazev1`
    QString suspensionFrom; // `dtStaveni1`
    QString suspensionTo;   // `dtStaveni2`
    QString suspensionName; // `edStaveni1`
};

// A form as the calculation keeps it for the document, and back (a kind that
// is no item of "Typ lhůty" reads as none chosen).
Calculation::DeadlineTexts storedDeadline(const DeadlineForm& form);
DeadlineForm deadlineFormOf(const Calculation::DeadlineTexts& stored);

// The result caption's two texts (plain text: the page shows them as its
// other captions, not in a font of their own).
QString resultCaption(bool computed);
// The caption of the period's length.
QString periodCaption(bool computed);

enum class DeadlineStatus {
    Unchanged,  // nothing changes (an input not complete, or refused)
    EmptyCount, // the caption goes back to its empty state, the result stays
    Computed,
};

struct DeadlineOutcome {
    DeadlineStatus status = DeadlineStatus::Unchanged;
    QString refusal; // why nothing changed, in Czech (for the command line)
    std::optional<Deadline> deadline;
    QString resultText;  // "čtvrtek, 30.01.2014"
    QString explanation; // for the result's tooltip
};

// Reads the form and computes its deadline without touching a calendar.
DeadlineOutcome readDeadline(const DeadlineForm& form);

// `ComputeDeadline1` / `ComputeDeadline2`: computes deadline `which` (1 or
// 2) and draws it into the calendar. Deadline 1 starts the month view afresh
// (deadline 2's bars go too); deadline 2 replaces its own bars. The year view
// then shows the days of the deadlines the month view shows, and the
// holidays: nothing of an earlier computation stays. A refusal changes
// nothing.
DeadlineOutcome computeDeadline(int which, const DeadlineForm& form, CalendarState& calendar);

// Takes deadline `which` off the calendar (its inputs were refused, so what
// it drew is no longer its result).
void forgetDeadline(int which, CalendarState& calendar);

// The year view's deadline days afresh from the deadlines drawn; the holiday
// marks stay.
void redrawDeadlineMarks(CalendarState& calendar);

// The bars of a computed deadline as the month view draws them, in order.
QList<Bar> deadlineBars(int which, const Deadline& d, const DeadlineForm& form);
// The year view's days of a computed deadline: the running days in the
// deadline's colour, the counted suspension red.
QList<DayMarks> deadlineMarks(int which, const Deadline& d);

// Triggers: a change of the count computes when the count is a whole number;
// a change of the event, the type or a suspension day computes when the type,
// the count and the event are there; Enter or Tab computes deadline 1 always,
// deadline 2 when its count is there.
bool countChangeComputes(const QString& count);
bool dateChangeComputes(const DeadlineForm& form);
bool keyComputes(int which, const DeadlineForm& form);

// The reset of all pages: the count empty, the event today, "Lhůta podle dnů".
void resetDeadlineForm(DeadlineForm& form, const QDate& today);

// "Vymazat kalendář" of "Lhůtník": no bars, no deadline marks (the holidays
// stay marked), empty inputs.
void clearDeadlines(CalendarState& calendar, DeadlineForm& first, DeadlineForm& second);

// ---- length of a period ------------------------------------------------------

struct PeriodOutcome {
    bool computed = false;
    QString refusal; // in Czech
    qint64 days = 0;
    QString text; // "3 dny"
};

// `dtpStartChange` / `dtpEndChange`: the length from `start` to `end`, both
// days counted; the calendar gets one bar (movable when the end was changed)
// and the days in the year view.
PeriodOutcome computePeriod(const QString& start, const QString& end, bool endChanged, CalendarState& calendar);
PeriodOutcome readPeriod(const QString& start, const QString& end);

// ---- the .ics hand-over -------------------------------------------------------

// The matter a deadline belongs to, as the event describes it.
struct IcsMatter {
    QString client;
    QString subject;
};

// The deadline as an iCalendar (RFC 5545) text: an all-day event on the last
// day, named after the deadline, with a reminder on the working day before;
// its description names the client and the matter where they are known.
// `stamp` and `uid` make the event unique.
QString deadlineIcs(int which, const Deadline& d, const DeadlineForm& form, const QDateTime& stamp, const QString& uid,
                    const IcsMatter& matter = {});
// The event's UID for deadline `which` of the matter: the same on every
// export of it, so that a calendar that imports the file again updates the
// event rather than adding a second one, and another for every other
// deadline or matter.
QString deadlineUid(int which, const IcsMatter& matter);
// The name of the event: the deadline's name, or "Lhůta 1" / "Lhůta 2".
QString deadlineTitle(int which, const DeadlineForm& form);

} // namespace deadlines
