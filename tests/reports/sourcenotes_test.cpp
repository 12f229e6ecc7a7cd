// Nothing printed that is silently wrong: the rows whose amounts rest on a
// figure not verified in the regulation's text carry their note under the
// grid in every form the report takes (sheets, PDF, CSV, ODF), and a report
// whose footer sum would not be whole is refused in Czech instead of printed.
#include "reportfixture.h"
#include "reports/reportdata.h"
#include "reports/reportexport.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "reports/ui/reportpreview.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

QString tariffNote()
{
    return lawmarks::unverifiedNote(u("sazba odměny podle vyhlášky 177/1996 Sb. ve znění od 1.1.2025"));
}

QString flatNote()
{
    return lawmarks::unverifiedNote(u("paušál podle vyhlášky 484/2000 Sb."));
}

// Every section filled; the tariff rows 1 and 3 share one note, row 2 has
// none, and the flat fee's only row has another.
void fillWithNotes(Calculation& calc)
{
    fillEverySection(calc);
    CalcGrid& tariff = calc.grid(Calculation::TariffFees);
    tariff.addRow(tariff.rowCells(2).mid(1));
    tariff.setRowSourceNote(1, tariffNote());
    tariff.setRowSourceNote(3, tariffNote());
    calc.grid(Calculation::FlatFees).setRowSourceNote(1, flatNote());
}

QStringList texts(const LaidOutReport& r)
{
    QStringList out;
    for (const Page& page : r.pages)
        for (const Box& b : page.boxes)
            if (b.kind == Box::Text)
                out << b.text;
    return out;
}

TEST(SourceNotes, EachDistinctNoteOnceWithItsRowNumbers)
{
    Calculation calc;
    fillWithNotes(calc);
    EXPECT_EQ(sourceNotes(calc.grid(Calculation::TariffFees)), QStringList{u("Řádky 1, 3: ") + tariffNote()});
    EXPECT_EQ(sourceNotes(calc.grid(Calculation::FlatFees)), QStringList{u("Řádek 1: ") + flatNote()});
    EXPECT_TRUE(sourceNotes(calc.grid(Calculation::Travel)).isEmpty());
}

TEST(SourceNotes, PrintUnderTheirGridOnTheSheetsAndInTheExports)
{
    Calculation calc;
    fillWithNotes(calc);
    for (const bool vat : {true, false}) {
        const LaidOutReport r = mainReport(calc, vat, true, QDate(2026, 12, 13));
        // The sheets: the note's words follow the tariff section's sum and
        // come before the flat fee's caption; each note once.
        const QString all = texts(r).join(QLatin1Char(' '));
        const qsizetype tariffSum = all.indexOf(u("Suma:"));
        const qsizetype tariffAt = all.indexOf(u("Řádky 1, 3: Částka vychází z údaje"));
        const qsizetype flatCaption = all.indexOf(u("Odměna advokáta - paušální"));
        const qsizetype flatAt = all.indexOf(u("Řádek 1: Částka vychází z údaje"));
        ASSERT_GE(tariffAt, 0) << all.toStdString();
        EXPECT_LT(tariffSum, tariffAt);
        EXPECT_LT(tariffAt, flatCaption);
        EXPECT_LT(flatCaption, flatAt);
        EXPECT_EQ(all.count(u("Částka vychází z údaje")), 2);
        EXPECT_TRUE(all.contains(u("vyhlášky 177/1996 Sb. ve znění od 1.1.2025.")));

        // The exports: under their table.
        ASSERT_GE(r.tables.size(), 2);
        EXPECT_EQ(r.tables.at(0).notes, QStringList{u("Řádky 1, 3: ") + tariffNote()});
        EXPECT_EQ(r.tables.at(1).notes, QStringList{u("Řádek 1: ") + flatNote()});
        const QString csv = QString::fromUtf8(recordsAsCsv(r).mid(3)); // after the byte order mark
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        const qsizetype noteLine = lines.indexOf(u("Řádky 1, 3: ") + tariffNote());
        ASSERT_GE(noteLine, 4) << csv.toStdString();
        EXPECT_TRUE(lines.at(noteLine - 1).contains(u(";Suma;"))); // right after the sum
        EXPECT_TRUE(lines.at(noteLine - 2).startsWith(u("3;")));   // which follows the last record
    }

    // The interest report: under the claims.
    Calculation interest;
    fillInterest(interest);
    interest.claims().setRowSourceNote(2, lawmarks::unverifiedNote(u("repo sazba ČNB od 1.7.2013")));
    const LaidOutReport r = interestReport(interest, QDate(2026, 12, 13));
    const QStringList printed = texts(r);
    const qsizetype noteAt = printed.indexOf(u("Řádek 2: ")
                                             + lawmarks::unverifiedNote(u("repo sazba ČNB od 1.7.2013")));
    ASSERT_GE(noteAt, 0) << printed.join('\n').toStdString();
    EXPECT_LT(noteAt, printed.indexOf(u("Úhrady")));
    EXPECT_EQ(r.tables.at(0).notes.size(), 1);
    EXPECT_TRUE(r.tables.at(1).notes.isEmpty());
}

// The PDF read back by a PDF reader, where one is installed.
TEST(SourceNotes, ReadBackFromThePdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF is not read back";
    QTemporaryDir tmp;
    // TOLARIUS_REPORT_PDF_DIR=DIR keeps the PDF there for a look.
    const QString dir = qEnvironmentVariable("TOLARIUS_REPORT_PDF_DIR", tmp.path());
    const QString pdf = dir + QStringLiteral("/sestava-poznamky.pdf");
    Calculation calc;
    fillWithNotes(calc);
    ASSERT_TRUE(writePdf(mainReport(calc, true, true), pdf));
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(u("Řádky 1, 3: Částka vychází z údaje, který nebyl ověřen v textu")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u("Řádek 1: Částka vychází z údaje")));
}

TEST(SumRefusal, AReportWhoseSumWouldNotBeWholeIsRefusedInCzech)
{
    struct Case {
        const char* name;
        Calculation::GridId grid;
        int column;
        const char* cell;
        bool interest;
        const char* message;
    };
    const Case cases[] = {
        {"tariff total not a number", Calculation::TariffFees, 8, "abc", false,
         "Sestavu nelze vytisknout, součet by nebyl úplný.\n"
         "Odměna advokáta - tarifní: Sloupec „celkem s DPH“ nelze sečíst: v řádku 2 není číslo, ale „abc“."},
        {"court fee beyond the range", Calculation::CourtActs, 3, "10 000 000 000 000,00", false,
         "Sestavu nelze vytisknout, součet by nebyl úplný.\n"
         "Poplatky za úkony: Součet sloupce „částka“ je příliš velké číslo: program počítá přesně jen s čísly do "
         "9 999 999 999 999,99."},
        {"interest in an exponent", Calculation::Claims, 6, "1e308", true,
         "Sestavu nelze vytisknout, součet by nebyl úplný.\n"
         "Pohledávky: Sloupec „úrok“ nelze sečíst: v řádku 2 není číslo, ale „1e308“."},
        {"payment NaN", Calculation::Payments, 1, "NaN", true,
         "Sestavu nelze vytisknout, součet by nebyl úplný.\n"
         "Úhrady: Sloupec „částka“ nelze sečíst: v řádku 1 není číslo, ale „NaN“."},
    };
    for (const Case& c : cases) {
        Calculation calc;
        fillEverySection(calc);
        fillInterest(calc);
        const int row = calc.grid(c.grid).dataRowCount();
        calc.grid(c.grid).setCell(row, c.column, QString::fromUtf8(c.cell));
        const LaidOutReport r = c.interest ? interestReport(calc) : mainReport(calc, true, true);
        EXPECT_TRUE(r.pages.isEmpty()) << c.name;
        EXPECT_EQ(r.refusal, QString::fromUtf8(c.message)) << c.name;
        RecordingMessages messages;
        EXPECT_EQ(previewReport(r, messages, nullptr, false), nullptr) << c.name;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
    }

    // A section that is not printed does not stop the others.
    Calculation calc;
    fillEverySection(calc);
    calc.grid(Calculation::CourtActs).setCell(1, 3, u("abc"));
    calc.reportChoices[Calculation::ReportActs] = false;
    const LaidOutReport r = mainReport(calc, true, true);
    EXPECT_TRUE(r.refusal.isEmpty());
    EXPECT_FALSE(r.pages.isEmpty());
}

} // namespace
