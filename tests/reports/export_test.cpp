// What leaves the program: the PDF, the CSV as spreadsheets open it, the ODF
// text document, the XLSX workbook. TOLARIUS_REPORT_PDF_DIR=DIR keeps the
// PDFs and the exports there for a look.
#include "reportfixture.h"
#include "reports/reportexport.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/failingwrites.h"
#include "shell/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Current spreadsheets open it as it is: UTF-8 known by its byte order mark,
// semicolons (the decimal comma stays inside its field), amounts without
// group blanks, the sum under its column, the client at the head.
TEST(ReportExport, CsvIsUtf8WithABomAndSemicolons)
{
    Calculation calc;
    fillEverySection(calc);
    calc.reportChoices = {false, false, false, true, false, false, false};
    calc.grid(Calculation::CourtProceedings).setCell(1, 4, u("s; \"uvozovkami\""));
    const QByteArray csv = recordsAsCsv(mainReport(calc, true, true));
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.at(0), u("Tisková sestava\r"));
    EXPECT_EQ(lines.at(1), u("Klient;Žluťoučký kůň, s.r.o.\r"));
    EXPECT_TRUE(lines.at(2).startsWith(u("Popis;Vymáhání pohledávky"))) << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3), u("\r"));
    EXPECT_EQ(lines.at(4), u("Poplatky za řízení\r"));
    EXPECT_EQ(lines.at(5), u("č.;datum;popis;poznámka;částka\r"));
    EXPECT_EQ(lines.at(6),
              u("1;04.05.2011;Návrh na zahájení řízení - peněžité plnění;\"s; \"\"uvozovkami\"\"\";2000,00\r"));
    EXPECT_EQ(lines.at(7), u(";;;Suma;2000,00\r"));
}

// The interest report's sums stand under the columns they add up, and its
// account follows the lists, a line of the account a line of the file.
TEST(ReportExport, CsvOfTheInterestReportHoldsTheSumsAndTheAccount)
{
    Calculation calc;
    fillInterest(calc);
    const QString csv = QString::fromUtf8(recordsAsCsv(interestReport(calc)).mid(3));
    EXPECT_TRUE(csv.contains(u("1;10000,00;15.06.2012;31.12.2013;564;;1143,12;11143,12\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(u(";;;;;Celková suma úroků;1158,25\r\n")));
    EXPECT_TRUE(csv.contains(u(";;;;;;Celk.dlužná částka;13658,75\r\n")));
    EXPECT_TRUE(csv.contains(u("Suma;5000,00\r\n")));
    EXPECT_TRUE(csv.endsWith(u("Výpočet\r\nPohledávka č. 1: jistina 10 000,00 Kč\r\n"
                               "Úhrada 20.12.2012 5 000,00 Kč započtena na úroky a jistinu\r\n"
                               "Zbývá uhradit: 8 658,75 Kč\r\n")));
}

TEST(ReportExport, CsvThatCannotBeWrittenWholeLeavesThePreviousFile)
{
    Calculation calc;
    fillEverySection(calc);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("zprava.csv"));
    {
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    bool written = true;
    {
        const FileSizeLimit fullDisk(64);
        written = writeCsv(mainReport(calc, true, true), path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path), QByteArray("previous"));
}

QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

// Every way out of the preview writes whole or not at all, and says why not
// in Czech: a PDF painted onto a disk that filled up used to replace the old
// file by a stump and count as written.
TEST(ReportExport, WritesThatFailLeaveThePreviousFileAndSayWhy)
{
    Calculation calc;
    fillEverySection(calc);
    const LaidOutReport laid = mainReport(calc, true, true);
    using Writer = bool (*)(const LaidOutReport&, const QString&, QString*);
    const struct {
        const char* name;
        Writer write;
    } writers[] = {{"zprava.pdf", &writePdf},
                   {"zprava.odt", &writeOdf},
                   {"zprava.csv", &writeCsv},
                   {"zprava.xlsx", &writeXlsx}};
    QTemporaryDir tmp;
    for (const auto& w : writers) {
        const QString path = tmp.filePath(QString::fromLatin1(w.name));
        {
            QFile previous(path);
            ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
            previous.write("previous");
        }
        QString reason;
        bool written = true;
        {
            const FileSizeLimit fullDisk(64);
            written = w.write(laid, path, &reason);
        }
        EXPECT_FALSE(written) << w.name;
        EXPECT_EQ(readAll(path), QByteArray("previous")) << w.name;
        // (the workbook's library fails first, on its own working files)
        if (QByteArray(w.name).endsWith(".xlsx"))
            EXPECT_EQ(firstLine(reason), u("Sestavu se nepodařilo převést do sešitu XLSX.")) << reason.toStdString();
        else
            EXPECT_EQ(
                firstLine(reason),
                u("Soubor je pro tento disk příliš velký: soubor nebyl uložen, původní soubor zůstal beze změny."))
                << w.name;
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), &w - writers + 1) << "no leftovers";
    }
}

TEST(ReportExport, PdfOnAFullDiskIsRefusedAndTheOldPdfStays)
{
    const SmallDisk disk(16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    Calculation calc;
    fillEverySection(calc);
    const LaidOutReport laid = mainReport(calc, true, true);
    ASSERT_GT(pdfBytes(laid).size(), 16 * 1024) << "the PDF must not fit on the small disk";
    const QString path = disk.filePath(QStringLiteral("sestava.pdf"));
    {
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("%PDF previous");
    }
    QString reason;
    EXPECT_FALSE(writePdf(laid, path, &reason));
    EXPECT_EQ(readAll(path), QByteArray("%PDF previous"));
    EXPECT_EQ(cannotSaveMessage(path, reason).section(QLatin1Char('\n'), 0, 1),
              u("Soubor „sestava.pdf“ se nepodařilo uložit.\n"
                "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."));
}

// Where the PDFs go: the folder named for a look, else `tmp`.
QString pdfFolder(const QTemporaryDir& tmp)
{
    const QString dir = qEnvironmentVariable("TOLARIUS_REPORT_PDF_DIR");
    return dir.isEmpty() ? tmp.path() : dir;
}

TEST(ReportExport, WritesPdfAndOdfFiles)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = pdfFolder(tmp);
    Calculation calc;
    fillEverySection(calc);
    fillInterest(calc);
    const QString mainPdf = dir + QStringLiteral("/main.pdf");
    const QString interestPdf = dir + QStringLiteral("/interest.pdf");
    ASSERT_TRUE(writePdf(mainReport(calc, true, true), mainPdf));
    ASSERT_TRUE(writePdf(interestReport(calc), interestPdf));
    EXPECT_TRUE(readAll(mainPdf).startsWith("%PDF"));
    EXPECT_EQ(readAll(mainPdf).count("/Type /Page\n"), 3); // fees, court fees, travel
    const QString odt = dir + QStringLiteral("/main.odt");
    ASSERT_TRUE(writeOdf(mainReport(calc, true, true), odt));
    EXPECT_TRUE(readAll(odt).startsWith("PK"));
    // the other exports beside them, for a look in an office suite
    for (const ExportFormat format : {ExportFormat::Xlsx, ExportFormat::Csv, ExportFormat::Odt}) {
        const QString suffix = QLatin1Char('.') + exportSuffix(format);
        ASSERT_TRUE(writeExport(format, mainReport(calc, true, true), dir + QStringLiteral("/main") + suffix));
        ASSERT_TRUE(writeExport(format, interestReport(calc), dir + QStringLiteral("/interest") + suffix));
    }
    EXPECT_TRUE(readAll(dir + QStringLiteral("/interest.xlsx")).startsWith("PK"));
    EXPECT_FALSE(writePdf(mainReport(calc, true, true), tmp.path() + QStringLiteral("/missing/folder/x.pdf")));
}

TEST(ReportExport, LongReportsGoOnToFurtherSheetsOfThePdf)
{
    QTemporaryDir tmp;
    const QString dir = pdfFolder(tmp);
    Calculation calc;
    fillEverySection(calc);
    fillInterest(calc);
    const QStringList row = calc.grid(Calculation::TariffFees).rowCells(1).mid(1);
    for (int i = 0; i < 12; ++i)
        calc.grid(Calculation::TariffFees).addRow(row);
    const QStringList claim = calc.claims().rowCells(1).mid(1);
    for (int i = 0; i < 70; ++i)
        calc.claims().addRow(claim);
    QStringList account;
    for (int i = 1; i <= 40; ++i)
        account
            << u("Pohledávka č. %1: úhrada započtena nejprve na úroky, zbytek na jistinu; zbývá 1 000,00 Kč").arg(i);
    calc.statement = account.join(QLatin1Char('\n'));
    const QString mainPdf = dir + QStringLiteral("/main-long.pdf");
    const QString interestPdf = dir + QStringLiteral("/interest-long.pdf");
    const LaidOutReport main = mainReport(calc, false, false);
    const LaidOutReport interest = interestReport(calc);
    ASSERT_TRUE(writePdf(main, mainPdf));
    ASSERT_TRUE(writePdf(interest, interestPdf));
    EXPECT_EQ(readAll(mainPdf).count("/Type /Page\n"), main.pages.size());
    EXPECT_GE(main.pages.size(), 4);
    EXPECT_GE(interest.pages.size(), 2);
}

} // namespace
