// tolarius-cli court-fee and tree proceedings|acts, run as the real program.
#include "clirun.h"
#include "courtfees/courtfeeslogic.h"
#include "document/document.h"
#include "interest/ratetable.h"
#include "reports/reportdata.h"
#include "reports/reportexport.h"
#include "reports/reports.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "summary/interestaccounts.h"
#include "summary/summary.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QString line(const QStringList& cells)
{
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

const QString kNbsp(QChar(0x00A0));

} // namespace

TEST(CourtFeeCli, ProceedingsRowWithItsBase)
{
    const CliRun r = runCli({"court-fee", "proceedings", "2", "1.2.2010", "--amount", "1234567", "--note", "pozn"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, line({"1.2.2010",
                           QString::fromUtf8("návrh na zahájení občanského soudního řízení v prvním stupni - rodinné "
                                             "věci - návrh na zahájení řízení o určení výživného, včetně jeho "
                                             "zvýšení, jakož i o snížení nebo zrušení včetně jeho zvýšení, jakož i o "
                                             "snížení nebo zrušení výživného, jehož předmětem je peněžité plnění"),
                           "10" + kNbsp + "000,00",
                           QString::fromUtf8("základ 1") + kNbsp + "234" + kNbsp + QString::fromUtf8("500 Kč; pozn")}));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CourtFeeCli, FieldsFollowTheChoice)
{
    struct Case {
        QStringList args;
        QString fee;
    };
    const Case cases[] = {
        {{"11", "1.1.2010", "--amount", "2", "--count", "1"}, "17" + kNbsp + "000,00"},
        {{"34", "1.1.2010", "--amount", "2", "--count", "1"}, "16" + kNbsp + "000,00"},
        {{"59", "1.1.2010"}, "0,00"}, // the count field starts empty
        {{"14", "1.1.2010", "--count", "3", "--amount", "9"}, "1" + kNbsp + "500,00"},
        {{"3", "1.1.2010", "--amount", "99999999"}, "1" + kNbsp + "000,00"}, // amount not shown: not typed
        {{"32", "1.1.2010", "--amount", "12345", "--count", "9"}, "600,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"court-fee", "proceedings"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.split('\t').value(2), c.fee);
    }
}

TEST(CourtFeeCli, RefusedInputsPrintTheMessageAlone)
{
    struct Case {
        QStringList args;
        QString err;
    };
    const Case cases[] = {
        {{"proceedings", "", "1.1.2010"}, QString::fromUtf8("Zadejte typ řízení.\n")},
        {{"proceedings", "2", ""}, QString::fromUtf8("Zadejte datum.\n")},
        {{"proceedings", "11", "1.1.2010"}, QString::fromUtf8("Zadejte částku.\n")},
        {{"acts", "", "1.1.2010"}, QString::fromUtf8("Zadejte úkon.\n")},
        {{"acts", "6", ""}, QString::fromUtf8("Zadejte datum.\n")},
        {{"acts", "6", "1.1.2010", "--count", "abc"}, "„abc“ není číslo.\n"},
        {{"acts", "6", "1.1.2010", "--count", ""}, "Chybí číslo.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"court-fee"} + c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CourtFeeCli, ActsWithAndWithoutCount)
{
    CliRun r = runCli({"court-fee", "acts", "7", "5.5.2010", "--count", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.split('\t').value(2), QStringLiteral("45,00"));
    r = runCli({"court-fee", "acts", "6", "5.5.2010"}); // the count field holds "1"
    EXPECT_EQ(r.out.split('\t').value(2), QStringLiteral("50,00"));
    r = runCli({"court-fee", "acts", "17", "5.5.2010", "--count", "x", "--note", "podpis"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, line({"5.5.2010",
                           QString::fromUtf8("Za ověření podpisu na listině nebo jejím stejnopisu za každý podpis"),
                           "30,00", QString::fromUtf8("podpis")}));
}

// A node of a schedule given by its outline code ("tree proceedings" lists
// it) writes the row of its position.
TEST(CourtFeeCli, NodesByOutlineCode)
{
    const QStringList pairs[][2] = {
        {{"proceedings", "2", "1.2.2010", "--amount", "1234567"},
         {"proceedings", "1.1.1", "1.2.2010", "--amount", "1234567"}},
        {{"proceedings", "7", "1.2.2010"}, {"proceedings", "1.2.1.2", "1.2.2010"}},
        {{"acts", "7", "5.5.2010", "--count", "3"}, {"acts", "6.1.1", "5.5.2010", "--count", "3"}},
        {{"acts", "17", "5.5.2010"}, {"acts", "8.", "5.5.2010"}},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[1].join(' ').toStdString());
        const CliRun byPosition = runCli(QStringList{"court-fee"} + pair[0]);
        const CliRun byCode = runCli(QStringList{"court-fee"} + pair[1]);
        EXPECT_EQ(byCode.status, 0) << byCode.err.toStdString();
        EXPECT_FALSE(byCode.out.isEmpty());
        EXPECT_EQ(byCode.out, byPosition.out);
    }
    EXPECT_EQ(runCli({"court-fee", "proceedings", "1.6", "1.1.2010"}).status, 2); // a category
    EXPECT_EQ(runCli({"court-fee", "acts", "99.1", "1.1.2010"}).status, 1);
}

TEST(CourtFeeCli, CategoriesAndBadPositions)
{
    CliRun r = runCli({"court-fee", "proceedings", "51", "1.1.2010"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    r = runCli({"court-fee", "acts", "5", "1.1.2010"});
    EXPECT_EQ(r.status, 2);
    for (const QStringList& args : {QStringList{"proceedings", "101", "d"}, QStringList{"acts", "x", "d"},
                                    QStringList{"proceedings", "2"}, QStringList{"fees", "2", "d"}}) {
        r = runCli(QStringList{"court-fee"} + args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
    }
}

TEST(CourtFeeCli, TreesPrintOneNodeALine)
{
    CliRun r = runCli({"tree", "proceedings"});
    EXPECT_EQ(r.status, 0);
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines.at(0), QString::fromUtf8("0\t1\t-1\tnávrh na zahájení občanského soudního řízení v prvním stupni"));
    EXPECT_EQ(lines.at(69), QString::fromUtf8("69\t4.3\t3000\tza kasační stížnost"));
    EXPECT_EQ(lines.at(65).split('\t').value(3).size(), 255);
    EXPECT_EQ(lines.at(75), QString::fromUtf8("75\t6.2\t0\tv ostatních případech"));
    EXPECT_EQ(lines.at(93), QString::fromUtf8("93\t1.9\t-1\thromadné občanské řízení soudní"));

    r = runCli({"tree", "acts"});
    EXPECT_EQ(r.status, 0);
    lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.at(7), QString::fromUtf8("7\t6.1.1\t15\tkopie pořízené na kopírovacích strojích nebo "
                                             "prostřednictvím počítače"));
}

TEST(CourtFeeCli, AMoneyClaimFiledFrom2011FollowsTheNewScale)
{
    // 100 000: 4 % before 1. 9. 2011, 5 % from it.
    CliRun r = runCli({"court-fee", "proceedings", "32", "31.8.2011", "--amount", "100000"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("4\u00a0000,00"))) << r.out.toStdString();
    r = runCli({"court-fee", "proceedings", "32", "1.9.2011", "--amount", "100000"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("5\u00a0000,00"))) << r.out.toStdString();
}

// The fee and the base the row shows, at both sides of the day the base began
// to be rounded up to tens (1. 1. 2014) and of the 2026 schedule; none of
// these amounts rests on a figure that needs a note.
TEST(CourtFeeCli, TheLawOf2026AndTheBaseSince2014)
{
    struct Case {
        QStringList args;
        QString fee;
        QString base; // the row's note: the base of an amount item
    };
    const QString upToTens = QString::fromUtf8(" Kč, § 6 odst. 7");
    const Case cases[] = {
        {{"2", "15.03.2026", "--amount", "30000"}, "3" + kNbsp + "000,00", "základ 30" + kNbsp + "000" + upToTens},
        {{"2", "15.03.2026", "--amount", "80000"}, "3" + kNbsp + "300,00", "základ 80" + kNbsp + "000" + upToTens},
        {{"2", "31.12.2025", "--amount", "80000"}, "800,00", "základ 80" + kNbsp + "000" + upToTens},
        {{"32", "15.03.2026", "--amount", "123456"}, "6" + kNbsp + "173,00", "základ 123" + kNbsp + "460" + upToTens},
        {{"32", "01.01.2014", "--amount", "123456"}, "6" + kNbsp + "173,00", "základ 123" + kNbsp + "460" + upToTens},
        {{"32", "31.12.2013", "--amount", "123456"},
         "6" + kNbsp + "170,00",
         "základ 123" + kNbsp + QString::fromUtf8("400 Kč")},
        {{"75", "15.03.2026"}, "5" + kNbsp + "000,00", ""},
        {{"74", "15.03.2026"}, "2" + kNbsp + "000,00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"court-fee", "proceedings"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << r.out.toStdString();
        EXPECT_EQ(lines.at(0).split('\t').value(2), c.fee);
        EXPECT_EQ(lines.at(0).split('\t').value(3), c.base);
    }
}

TEST(CourtFeeCli, AnExemptActPrintsZeroAndItsReason)
{
    const CliRun r = runCli({"court-fee", "acts", "19", "15.03.2026"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).split('\t').value(2), QStringLiteral("0,00"));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("255/2019")));
}

// A saved calculation printed by tolarius-cli carries the notes on the court
// fees' amounts that the window's own export of the same rows carries,
// although the document does not keep them.
TEST(CourtFeeCli, AReportOfASavedFileHasTheNotesOfTheWindowsExport)
{
    Calculation calc;
    calc.client = QStringLiteral("Klient");
    calc.subject = QString::fromUtf8("Žaloba");
    RecordingMessages messages;
    courtfees::ProceedingsForm form = courtfees::startProceedingsForm();
    courtfees::chooseProceedings(form, 32); // a money claim: its base in the row, no note
    form.date = QStringLiteral("15.03.2026");
    form.amount = QStringLiteral("123456");
    ASSERT_TRUE(courtfees::addProceedingsRow(form, calc, messages).added);
    courtfees::chooseProceedings(form, 9); // the moratorium: a note on what the item stands for
    ASSERT_TRUE(courtfees::addProceedingsRow(form, calc, messages).added);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vec.xml"));
    const QString csv = dir.filePath(QStringLiteral("sestava.csv"));
    ASSERT_TRUE(document::save(file, calc, QStringLiteral(TOLARIUS_BIN_DIR)).ok());
    const CliRun r = runCli({"report", file, "--csv", csv});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    report::MatterExtras extras;
    extras.summaryRows = summary::reportRows(
        summary::computeSummary(calc, summary::readInterestAccounts(calc, interest::RateTable()), true));
    const QByteArray windows = report::recordsAsCsv(report::mainReport(calc, true, true, extras));
    EXPECT_TRUE(windows.contains(QString::fromUtf8("Řádek 2: ").toUtf8()));
    QFile printed(csv);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll(), windows);
}
