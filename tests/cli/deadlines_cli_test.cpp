// tolarius-cli deadline, working-day, easter, holidays and period, run as the
// real program.
#include "clirun.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>

TEST(DeadlineCli, ResultAndBarsInDrawingOrder)
{
    struct Case {
        QStringList args;
        QString out;
    };
    const Case cases[] = {
        {{"days", "15", "15.1.2014"}, "čtvrtek, 30.01.2014\n16.01.2014\t30.01.2014\tlhůta\n"},
        {{"months", "1", "30.1.2013"}, "čtvrtek, 28.02.2013\n31.01.2013\t28.02.2013\tlhůta\n"},
        {{"years", "1", "28.2.2011"}, "úterý, 28.02.2012\n01.03.2011\t28.02.2012\tlhůta\n"},
        {{"weeks", "2", "1.3.2013"}, "pátek, 15.03.2013\n02.03.2013\t15.03.2013\tlhůta\n"},
        {{"days", "10", "1.3.2013", "--suspension", "5.3.2013", "7.3.2013"},
         "čtvrtek, 14.03.2013\n02.03.2013\t04.03.2013\tlhůta\n05.03.2013\t07.03.2013\tstavění\n"
         "08.03.2013\t14.03.2013\tlhůta\n"},
        // A suspension after the deadline's end does not move it.
        {{"days", "10", "01.03.2013", "--suspension", "01.05.2013", "10.05.2013"},
         "pondělí, 11.03.2013\n02.03.2013\t11.03.2013\tlhůta\n"},
        // One that began before the event counts from the deadline's first day.
        {{"days", "10", "1.3.2013", "--suspension", "25.2.2013", "3.3.2013"},
         "středa, 13.03.2013\n02.03.2013\t03.03.2013\tstavění\n04.03.2013\t13.03.2013\tlhůta\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"deadline"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.isEmpty());
    }
}

TEST(DeadlineCli, ExplainAndCalendarFile)
{
    QTemporaryDir dir;
    const QString ics = dir.filePath(QStringLiteral("l.ics"));
    const CliRun r = runCli({"deadline", "days", "5", "20.12.2013", "--explain", "--ics", ics});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("26.12.2013 není pracovní den (2. svátek vánoční)\n")));
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:20131227\r\n"));
}

TEST(DeadlineCli, CalendarQueries)
{
    struct Case {
        QStringList args;
        QString out;
    };
    const Case cases[] = {
        {{"working-day", "24.3.2008"}, "no\n"},
        {{"working-day", "25.3.2016"}, "no\n"},
        {{"working-day", "3.4.2015"}, "yes\n"},
        {{"easter", "2049"}, "18.04.2049\n"},
        {{"period", "1.1.2014", "3.1.2014"}, "3 dny\n"},
        {{"holidays", "1990"},
         "01.01.\tNový rok\n16.04.\tVelikonoce\n01.05.\tSvátek práce\n"
         "09.05.\tVýročí osvobození Československa Sovětskou armádou\n28.10.\tDen znárodnění\n"
         "25.12.\tPrvní svátek vánoční\n26.12.\tDruhý svátek vánoční\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
    EXPECT_EQ(runCli({"holidays", "2016"}).out.count('\n'), 13);
}

TEST(DeadlineCli, RefusedInputEndsWithACzechMessage)
{
    const QStringList cases[] = {
        {"deadline", "days", "1,5", "1.1.2014"},
        {"deadline", "days", "3", "31.2.2014"},
        {"deadline", "days", "3", "1.1.2014", "--suspension", "x", "2.1.2014"},
        {"working-day", "32.1.2014"},
        {"period", "5.1.2014", "1.1.2014"},
        {"holidays", "1950"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.trimmed().isEmpty());
    }
    EXPECT_EQ(runCli({"deadline", "hours", "3", "1.1.2014"}).status, 1);

    const CliRun reversed = runCli({"deadline", "days", "10", "1.3.2013", "--suspension", "7.3.2013", "5.3.2013"});
    EXPECT_EQ(reversed.status, 2);
    EXPECT_EQ(reversed.err, QStringLiteral("Konec stavění lhůty (05.03.2013) je před jeho počátkem (07.03.2013).\n"));
}
