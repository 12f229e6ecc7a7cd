// tolarius-cli report: a saved calculation printed to PDF, or exported as the
// preview exports it, without a display.
#include "clirun.h"
#include "document/document.h"
#include "interest/ratetable.h"
#include "reports/reportdata.h"
#include "reports/reportexport.h"
#include "reports/reports.h"
#include "shell/calculation.h"
#include "summary/interestaccounts.h"
#include "summary/summary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kUsage = "Použití: tolarius-cli [--program-folder SLOŽKA] report SOUBOR [--interest] --pdf VÝSTUP | "
                           "--xlsx VÝSTUP | --csv VÝSTUP | --odt VÝSTUP\n";

class ReportCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        calc.client = QString::fromUtf8("Žluťoučký kůň");
        calc.subject = QString::fromUtf8("Odvolání");
        calc.grid(Calculation::CourtActs)
            .addRow({"01.02.2020", QString::fromUtf8("Odvolání proti rozsudku"), "2 000,00",
                     QString::fromUtf8("poznámka")});
        ASSERT_TRUE(document::save(file(), calc, QStringLiteral(TOLARIUS_BIN_DIR)).ok());
    }

    QByteArray read(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString file() const { return dir.filePath(QStringLiteral("vec.xml")); }
    QString pdf() const { return dir.filePath(QStringLiteral("sestava.pdf")); }

    QTemporaryDir dir;
    Calculation calc;
};

TEST_F(ReportCli, WritesTheMainReportAsPdf)
{
    const CliRun r = runCli({"report", file(), "--pdf", pdf()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Says what its number is: the report's pages, and where it went.
    EXPECT_EQ(r.out, QString::fromUtf8("Sestava uložena do „%1“, počet stran: 1\n").arg(pdf()));
    QFile f(pdf());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

// The same files as the preview's "Exportovat": the CSV byte for byte (the
// court fees print the same with and without VAT), the workbook and the
// text document as zip archives.
TEST_F(ReportCli, ExportsTheMainReportAsThePreviewDoes)
{
    const QString csv = dir.filePath(QStringLiteral("sestava.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("sestava.xlsx"));
    const QString odt = dir.filePath(QStringLiteral("sestava.odt"));
    for (const auto& [option, path] : {std::pair{"--csv", csv}, {"--xlsx", xlsx}, {"--odt", odt}}) {
        const CliRun r = runCli({"report", file(), option, path});
        EXPECT_EQ(r.status, 0) << option << r.err.toStdString();
        // the acts and the summary
        EXPECT_EQ(r.out, QString::fromUtf8("Export uložen do „%1“, počet tabulek: 2\n").arg(path)) << option;
    }
    report::MatterExtras extras;
    extras.summaryRows = summary::reportRows(
        summary::computeSummary(calc, summary::readInterestAccounts(calc, interest::RateTable()), true));
    EXPECT_EQ(read(csv), report::recordsAsCsv(report::mainReport(calc, true, true, extras)));
    EXPECT_TRUE(read(csv).startsWith("\xEF\xBB\xBFTiskov\xC3\xA1 sestava\r\nKlient;\xC5\xBDlu\xC5\xA5"));
    EXPECT_TRUE(read(xlsx).startsWith("PK"));
    EXPECT_TRUE(read(odt).startsWith("PK"));
}

TEST_F(ReportCli, RefusesWhatCannotBePrinted)
{
    struct Case {
        QStringList args;
        int status;
        QString err;
    };
    const Case cases[] = {
        {{"report", file(), "--interest", "--pdf", pdf()}, 2, QString::fromUtf8("Není co tisknout.\n")},
        {{"report", file(), "--pdf", dir.filePath("chybí/x.pdf")},
         2,
         QString::fromUtf8("Soubor „x.pdf“ se nepodařilo uložit.\nSložka neexistuje: soubor nebyl uložen.\n"
                           "Technický údaj: No such file or directory\n")},
        {{"report", file(), "--csv", dir.filePath("chybí/x.csv")},
         2,
         QString::fromUtf8("Soubor „x.csv“ se nepodařilo uložit.\nSložka neexistuje: soubor nebyl uložen.\n"
                           "Technický údaj: No such file or directory\n")},
        {{"report", file()}, 1, QString::fromUtf8(kUsage)},
        {{"report", file(), "--pdf", pdf(), "--xlsx", dir.filePath("x.xlsx")}, 1, QString::fromUtf8(kUsage)},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        // (the platform may say a word of its own before the program's message)
        EXPECT_TRUE(r.err.endsWith(c.err)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf()));
}

// A document whose amount is no number (edited by hand, written by another
// program) is not printed with a sum that leaves the amount out.
TEST_F(ReportCli, RefusesASumThatWouldNotBeWhole)
{
    Calculation edited;
    edited.client = QString::fromUtf8("Žluťoučký kůň");
    edited.subject = QString::fromUtf8("Odvolání");
    CalcGrid& acts = edited.grid(Calculation::CourtActs);
    acts.addRow({"01.02.2020", QString::fromUtf8("Odvolání proti rozsudku"), "2 000,00", QString()});
    acts.addRow({"02.02.2020", QString::fromUtf8("Dovolání"), QString::fromUtf8("dva tisíce"), QString()});
    const QString bad = dir.filePath(QStringLiteral("spatna.xml"));
    ASSERT_TRUE(document::save(bad, edited, QStringLiteral(TOLARIUS_BIN_DIR)).ok());
    const CliRun r = runCli({"report", bad, "--pdf", pdf()});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.endsWith(QString::fromUtf8(
        "Sestavu nelze vytisknout, součet by nebyl úplný.\n"
        "Poplatky za úkony: Sloupec „částka“ nelze sečíst: v řádku 2 není číslo, ale „dva tisíce“.\n")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf()));
}

} // namespace
