// tolarius-cli deadline, working-day, easter, holidays and period: the page
// "Lhůtník" from the command line.
//
// `deadline` fills the tab "1" as a user would (type, count, event date and
// the suspension) and prints the result edit's text, then one line per bar
// of the month view, in drawing order: FROM<TAB>TO<TAB>lhůta|stavění.

#include "cli/cli.h"
#include "deadlines/deadlinelogic.h"
#include "deadlines/holidays.h"
#include "shell/czech.h"

#include <QDateTime>
#include <QFile>
#include <QUuid>

namespace {

using namespace deadlines;

const QString kDeadlineUsage = QStringLiteral(
    "deadline days|weeks|months|years POČET UDÁLOST [--suspension OD DO] [--explain] [--ics SOUBOR]");
const QString kWorkingDayUsage = QStringLiteral("working-day DATUM");
const QString kEasterUsage = QStringLiteral("easter ROK");
const QString kHolidaysUsage = QStringLiteral("holidays ROK");
const QString kPeriodUsage = QStringLiteral("period ZAČÁTEK KONEC");

int refuse(CliContext& ctx, const QString& message)
{
    ctx.err << message << Qt::endl;
    return cli::Refused;
}

std::optional<QDate> readDate(CliContext& ctx, const QString& text)
{
    const std::optional<QDate> date = cz::tryParseDate(text);
    if (!date)
        refuse(ctx, QStringLiteral("'%1' není platné datum.").arg(text));
    return date;
}

int runDeadline(CliContext& ctx)
{
    static const QStringList units = {QStringLiteral("days"), QStringLiteral("weeks"), QStringLiteral("months"),
                                      QStringLiteral("years")};
    DeadlineForm form;
    QStringList positional;
    bool explain = false;
    QString icsFile;
    for (int i = 0; i < ctx.args.size(); ++i) {
        const QString& a = ctx.args.at(i);
        if (a == QLatin1String("--suspension") && i + 2 < ctx.args.size()) {
            form.suspensionFrom = ctx.args.at(++i);
            form.suspensionTo = ctx.args.at(++i);
        } else if (a == QLatin1String("--explain")) {
            explain = true;
        } else if (a == QLatin1String("--ics") && i + 1 < ctx.args.size()) {
            icsFile = ctx.args.at(++i);
        } else if (a.startsWith(QLatin1String("--"))) {
            return cli::usageError(ctx, kDeadlineUsage);
        } else {
            positional << a;
        }
    }
    if (positional.size() != 3 || !units.contains(positional.at(0)))
        return cli::usageError(ctx, kDeadlineUsage);
    form.type = int(units.indexOf(positional.at(0)));
    form.count = positional.at(1);
    form.event = positional.at(2);

    CalendarState calendar;
    const DeadlineOutcome out = computeDeadline(1, form, calendar);
    if (out.status != DeadlineStatus::Computed)
        return refuse(ctx, out.refusal);
    ctx.out << out.resultText << '\n';
    for (const Bar& b : calendar.bars)
        ctx.out << cz::formatDate(b.from) << '\t' << cz::formatDate(b.to) << '\t'
                << (b.colour == colour::Red ? QStringLiteral("stavění") : QStringLiteral("lhůta")) << '\n';
    if (explain)
        ctx.out << out.explanation << '\n';
    if (!icsFile.isEmpty()) {
        QFile file(icsFile);
        const QByteArray text = deadlineIcs(1, *out.deadline, form, QDateTime::currentDateTimeUtc(),
                                            QUuid::createUuid().toString(QUuid::WithoutBraces))
                                    .toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return refuse(ctx, QStringLiteral("Soubor '%1' nelze zapsat.").arg(icsFile));
    }
    return cli::Ok;
}

int runWorkingDay(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kWorkingDayUsage);
    const std::optional<QDate> date = readDate(ctx, ctx.args.at(0));
    if (!date)
        return cli::Refused;
    ctx.out << (isWorkingDay(*date) ? "yes" : "no") << '\n';
    return cli::Ok;
}

std::optional<int> readYear(CliContext& ctx, const QString& text, int first, int last)
{
    const std::optional<long long> year = cz::tryParseInteger(text);
    if (!year || *year < first || *year > last) {
        refuse(ctx, QStringLiteral("Rok musí být celé číslo od %1 do %2, ne '%3'.").arg(first).arg(last).arg(text));
        return std::nullopt;
    }
    return int(*year);
}

int runEaster(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kEasterUsage);
    const std::optional<int> year = readYear(ctx, ctx.args.at(0), 1583, 9999);
    if (!year)
        return cli::Refused;
    ctx.out << cz::formatDate(easterSunday(*year)) << '\n';
    return cli::Ok;
}

int runHolidays(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kHolidaysUsage);
    const std::optional<int> year = readYear(ctx, ctx.args.at(0), kListFirstYear, kListLastYear);
    if (!year)
        return cli::Refused;
    for (const HolidayListRow& row : holidayList(*year))
        ctx.out << row.date << '\t' << row.name << '\n';
    return cli::Ok;
}

int runPeriod(CliContext& ctx)
{
    if (ctx.args.size() != 2)
        return cli::usageError(ctx, kPeriodUsage);
    const PeriodOutcome out = readPeriod(ctx.args.at(0), ctx.args.at(1));
    if (!out.computed)
        return refuse(ctx, out.refusal);
    ctx.out << out.text << '\n';
    return cli::Ok;
}

const CliRegistrar regDeadline{
    {QStringLiteral("deadline"), kDeadlineUsage, &runDeadline,
     QStringLiteral("Spočítá lhůtu jako záložka „1“ Lhůtníku: lhůtu POČET dnů (days), týdnů (weeks), měsíců "
                    "(months) nebo let (years) od data UDÁLOST (dd.mm.rrrr), s posunem konce na nejbližší pracovní "
                    "den. Vypíše text výsledku a pak pruhy kalendáře, každý na řádku: od, do a „lhůta“ nebo "
                    "„stavění“, oddělené tabulátorem.\n\n"
                    "  --suspension OD DO  stavění lhůty od data OD do data DO\n"
                    "  --explain           připojí, jak se konec lhůty spočítal\n"
                    "  --ics SOUBOR        uloží lhůtu do kalendáře iCalendar jako „Uložit do kalendáře“")}};
const CliRegistrar regWorkingDay{
    {QStringLiteral("working-day"), kWorkingDayUsage, &runWorkingDay,
     QStringLiteral("Řekne, zda je DATUM (dd.mm.rrrr) v Česku pracovním dnem: vypíše „yes“, nebo „no“ pro "
                    "sobotu, neděli a státní svátek.")}};
const CliRegistrar regEaster{{QStringLiteral("easter"), kEasterUsage, &runEaster,
                              QStringLiteral("Vypíše datum Velikonoční neděle v roce ROK (1583 až 9999).")}};
const CliRegistrar regHolidays{
    {QStringLiteral("holidays"), kHolidaysUsage, &runHolidays,
     QStringLiteral("Vypíše svátky roku ROK (1951 až 2100) tak, jak je zákon toho roku pojmenoval, jako záložka "
                    "„Seznam svátků“: na každém řádku datum a název, oddělené tabulátorem.")}};
const CliRegistrar regPeriod{
    {QStringLiteral("period"), kPeriodUsage, &runPeriod,
     QStringLiteral("Spočítá jako záložka „Délka lhůty“, jak dlouhé je období od data ZAČÁTEK do data KONEC "
                    "(oba dny se počítají), a vypíše to.")}};

} // namespace
