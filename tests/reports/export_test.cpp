// What leaves the program: the PDF, the CSV as a Czech spreadsheet opens it,
// the ODF text document. TOLARIUS_REPORT_PDF_DIR=DIR keeps the PDFs there
// for a look.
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

TEST(ReportExport, CsvIsWindows1250WithSemicolons)
{
    Calculation calc;
    fillEverySection(calc);
    calc.reportChoices = {false, false, false, true, false, false, false};
    calc.grid(Calculation::CourtProceedings).setCell(1, 4, u("s; \"uvozovkami\""));
    const QByteArray csv = recordsAsCsv(mainReport(calc, true, true));
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QByteArray("Poplatky za \xf8\xedzen\xed\r"));
    EXPECT_EQ(lines.at(1), QByteArray("\xe8.;datum;popis;pozn\xe1mka;\xe8\xe1stka\r"));
    EXPECT_EQ(lines.at(2), QByteArray("1;04.05.2011;N\xe1vrh na zah\xe1jen\xed \xf8\xedzen\xed - pen\xec\x9e"
                                      "it\xe9 pln\xec"
                                      "n\xed;\"s; \"\"uvozovkami\"\"\";2 000,00\r"));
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
    } writers[] = {{"zprava.pdf", &writePdf}, {"zprava.odt", &writeOdf}, {"zprava.csv", &writeCsv}};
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
        EXPECT_EQ(firstLine(reason),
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
    const QString odt = tmp.path() + QStringLiteral("/main.odt");
    ASSERT_TRUE(writeOdf(mainReport(calc, true, true), odt));
    EXPECT_TRUE(readAll(odt).startsWith("PK"));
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
        account << u("Pohledávka č. %1: úhrada započtena nejprve na úroky, zbytek na jistinu; zbývá 1 000,00 Kč").arg(i);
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
