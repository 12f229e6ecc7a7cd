// The layout pass: golden box lists of both reports (VAT payer on and off,
// amortisation on and off), and the sheet rules every report keeps: no text
// over another, nothing outside the printable area or wider than its box,
// long lists going on to further sheets under their repeated caption.
#include "reportfixture.h"
#include "reports/reportlayout.h"
#include "reports/reports.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace report;

namespace {

const QDate kPrintDate(2026, 12, 13);

QString goldenPath(const QString& name)
{
    return QDir::cleanPath(QStringLiteral(TOLARIUS_TESTS_DIR "/reports/golden/") + name + QStringLiteral(".txt"));
}

// Compares with the checked-in list; TOLARIUS_UPDATE_GOLDEN=1 rewrites it.
void expectGolden(const LaidOutReport& report, const QString& name)
{
    const QString actual = describe(report);
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIsSet("TOLARIUS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(name).toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList lines = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(expected.size(), lines.size()); ++i) {
        const QString e = expected.value(i);
        const QString a = lines.value(i);
        ASSERT_EQ(a.toStdString(), e.toStdString()) << name.toStdString() << " line " << i + 1;
    }
}

void expectSoundSheets(const LaidOutReport& report)
{
    for (int p = 0; p < report.pages.size(); ++p) {
        QList<Box> texts;
        for (const Box& b : report.pages.at(p).boxes) {
            EXPECT_GE(b.rect.left(), kMargin - 0.01);
            EXPECT_GE(b.rect.top(), kMargin - 0.01);
            EXPECT_LE(b.rect.right(), kPageWidth - kMargin + 0.01) << b.text.toStdString();
            EXPECT_LE(b.rect.bottom(), kPageHeight - kMargin + 0.01) << b.text.toStdString();
            if (b.kind != Box::Text)
                continue;
            EXPECT_LE(textWidth(b.text, b.style), b.rect.width() + 0.01) << "cut: " << b.text.toStdString();
            for (const Box& other : texts) {
                const QRectF common = b.rect.intersected(other.rect);
                EXPECT_TRUE(common.width() < 0.01 || common.height() < 0.01)
                    << "page " << p + 1 << ": " << b.text.toStdString() << " over " << other.text.toStdString();
            }
            texts << b;
        }
    }
}

struct GoldenCase {
    const char* name;
    bool vat;
    bool amortisation;
};

class MainGolden : public ::testing::TestWithParam<GoldenCase> { };

TEST_P(MainGolden, BoxesMatchTheCheckedInList)
{
    Calculation calc;
    fillEverySection(calc);
    const LaidOutReport r = mainReport(calc, GetParam().vat, GetParam().amortisation, kPrintDate);
    expectSoundSheets(r);
    expectGolden(r, QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Settings, MainGolden,
                         ::testing::Values(GoldenCase{"main_vat_amortisation", true, true},
                                           GoldenCase{"main_vat", true, false},
                                           GoldenCase{"main_amortisation", false, true},
                                           GoldenCase{"main_plain", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterestGolden, BoxesMatchTheCheckedInList)
{
    Calculation calc;
    fillInterest(calc);
    const LaidOutReport r = interestReport(calc, kPrintDate);
    expectSoundSheets(r);
    expectGolden(r, QStringLiteral("interest"));
}

QStringList pageTexts(const Page& page)
{
    QStringList texts;
    for (const Box& b : page.boxes)
        if (b.kind == Box::Text)
            texts << b.text;
    return texts;
}

TEST(ReportLayout, LongSectionsGoOnUnderTheirRepeatedCaption)
{
    Calculation calc;
    fillEverySection(calc);
    const QStringList first = calc.grid(Calculation::TariffFees).rowCells(1).mid(1);
    for (int i = 0; i < 40; ++i)
        calc.grid(Calculation::TariffFees).addRow(first);
    calc.reportChoices = {true, false, false, false, false, false, false};
    const LaidOutReport r = mainReport(calc, true, true, kPrintDate);
    ASSERT_GE(r.pages.size(), 3);
    expectSoundSheets(r);
    for (int p = 1; p < r.pages.size(); ++p) {
        const QStringList texts = pageTexts(r.pages.at(p));
        EXPECT_EQ(texts.first(), u("Odměna advokáta - tarifní")) << "page " << p + 1;
        EXPECT_FALSE(texts.contains(u("Tisková sestava")));
        EXPECT_TRUE(texts.contains(QString::number(p + 1))); // the page number
        EXPECT_TRUE(texts.contains(u("13 pro 2026")));
        EXPECT_TRUE(texts.contains(u("JURAVIX - tolarius")));
    }
    EXPECT_TRUE(pageTexts(r.pages.last()).contains(u("Suma:")));
}

TEST(ReportLayout, AnAccountLongerThanASheetIsSplitBetweenItsLines)
{
    Calculation calc;
    fillInterest(calc);
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << u("Řádek výpočtu č. %1: úhrada započtena na úrok a jistinu").arg(i);
    calc.statement = lines.join(QLatin1Char('\n'));
    const LaidOutReport r = interestReport(calc, kPrintDate);
    ASSERT_GE(r.pages.size(), 2);
    expectSoundSheets(r);
    int printed = 0;
    for (const Page& page : r.pages)
        for (const QString& t : pageTexts(page))
            printed += t.startsWith(u("Řádek výpočtu")) ? 1 : 0;
    EXPECT_EQ(printed, 150);
    EXPECT_EQ(pageTexts(r.pages.last()).first(), u("Výpočet"));
}

TEST(ReportLayout, WrapsAtWordsAndBreaksWordsWiderThanTheCell)
{
    const TextStyle plain;
    const QStringList lines = wrapText(u("slovo slovo slovo slovo slovo slovo"), 30, plain);
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), u("slovo slovo slovo slovo slovo slovo"));
    const QStringList broken = wrapText(u("123456789012345678901234567890"), 15, plain);
    EXPECT_GT(broken.size(), 1);
    EXPECT_EQ(broken.join(QString()), u("123456789012345678901234567890"));
    EXPECT_EQ(wrapText(u("a\r\nb\n"), 50, plain), (QStringList{u("a"), u("b")}));
    EXPECT_TRUE(wrapText(QString(), 50, plain).isEmpty());
}

// A client's name pasted as a megabyte without a blank (a file's content, a
// scanned text) is broken into lines like any long word: every piece fits
// its cell, nothing is lost, and the report goes on over the sheets it needs.
TEST(ReportLayout, AWordOfAMegabyteIsBrokenIntoLinesThatFit)
{
    QString name;
    const QString piece = u("Žluťoučkýkůňúpělďábelskéódy0123456789");
    while (name.size() < 1000000)
        name += piece;
    const TextStyle bold{10, true};
    const QStringList lines = wrapText(name, 188.4, bold);
    ASSERT_GT(lines.size(), 1000);
    EXPECT_EQ(lines.join(QString()), name);
    for (const QString& line : {lines.first(), lines.at(lines.size() / 2), lines.last()})
        EXPECT_LE(textWidth(line, bold), 188.4 + 0.01);

    Calculation calc;
    fillEverySection(calc);
    calc.client = name;
    const LaidOutReport r = mainReport(calc, true, true, kPrintDate);
    // The name's own line: "Klient:" alone, the word too wide to follow it.
    QString printed;
    for (const Page& page : r.pages)
        for (const Box& b : page.boxes)
            if (b.kind == Box::Text && b.style.bold && b.style.points == 10
                && (printed.isEmpty() ? b.text == u("Klient:") : printed.size() < name.size() + 7))
                printed += b.text;
    EXPECT_TRUE(printed == u("Klient:") + name) << printed.size() << " letters printed";
    EXPECT_GT(r.pages.size(), 100);
}

} // namespace
