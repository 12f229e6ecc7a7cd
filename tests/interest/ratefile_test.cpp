// The shipped rate file "2t.csv", as the build copies it beside the program.
#include "interestfixture.h"

#include "interest/interestmath.h"
#include "interest/ratetable.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "testsupport.h"

#include <QFile>

using namespace interest;
using testsupport::amt;

namespace {

QString rateFile()
{
    return QStringLiteral(TOLARIUS_BIN_DIR) + QLatin1String(kRateFileName);
}

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

TEST(RateFile, IsWrittenAsTheProgramsOwnWriterWritesIt)
{
    QFile file(rateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << rateFile().toStdString();
    const QString text = codelist::decode1250(file.readAll());
    const codelist::Rows rows = codelist::parse(text);
    EXPECT_EQ(codelist::format(rows), text);
    EXPECT_EQ(codelist::detectDelimiter(codelist::splitLines(text).at(0), codelist::splitLines(text).at(1)),
              QLatin1Char(','));
}

TEST(RateFile, RunsNewestFirstAndEndsWithAGuardRow)
{
    const RateTable rates = LoadRateTable(QStringLiteral(TOLARIUS_BIN_DIR));
    ASSERT_GT(rates.rowCount(), 50);
    QDate previous;
    for (int row = 1; row <= rates.rowCount(); ++row) {
        const auto date = cz::tryParseDate(rates.cell(row, 0));
        ASSERT_TRUE(date.has_value()) << "row " << row;
        if (previous.isValid()) {
            EXPECT_LT(*date, previous) << "row " << row;
        }
        previous = *date;
        if (row == rates.rowCount())
            break;
        // Every real row has a discount rate; the repo rate exists from 08.12.1995.
        EXPECT_TRUE(cz::tryParseNumber(rates.cell(row, 2)).has_value()) << "row " << row;
        if (*date >= QDate(1995, 12, 8)) {
            EXPECT_TRUE(cz::tryParseNumber(rates.cell(row, 1)).has_value()) << "row " << row;
        }
    }
    EXPECT_EQ(rates.cell(rates.rowCount(), 0), QStringLiteral("01.01.1900"));
    EXPECT_EQ(rates.cell(1, 0), QStringLiteral("19.06.2026"));
}

TEST(RateFile, GivesTheStatutoryRatesOfTheirHalfYears)
{
    const RateTable rates = LoadRateTable(QStringLiteral(TOLARIUS_BIN_DIR));
    const struct {
        const char* date;
        const char* rate;
    } cases[] = {
        {"15.06.1995", "16"},    // twice the discount rate of 8,00 (10.06.1993)
        {"01.01.2005", "3"},     // twice the discount rate of 1,50 (27.08.2004)
        {"29.04.2005", "8,75"},  // repo 1,75 of 29.04.2005, plus 7
        {"15.06.2009", "8,5"},   // repo 1,50 of 11.05.2009, plus 7
        {"01.07.2010", "7,75"},  // repo 0,75 in force on 30.06.2010
        {"15.02.2013", "7,05"},  // repo 0,05 in force on 31.12.2012
        {"15.08.2018", "9"},     // repo 1,00 in force on 01.07.2018 (28.06.2018), plus 8
        {"15.01.2024", "14,75"}, // repo 6,75 in force on 01.01.2024, plus 8
        {"15.08.2024", "12,75"}, // repo 4,75 in force on 01.07.2024 (28.06.2024), plus 8
        {"15.01.2025", "12"},    // repo 4,00 in force on 01.01.2025, plus 8
        {"15.01.2026", "11,5"},  // repo 3,50 in force on 01.01.2026, plus 8
    };
    for (const auto& c : cases)
        EXPECT_EQ(rates.LookupRate(d(c.date)), QString::fromUtf8(c.rate)) << c.date;
}

TEST(RateFile, StatutoryClaimsComputedByHand)
{
    const RateTable rates = LoadRateTable(QStringLiteral(TOLARIUS_BIN_DIR));
    // 914 days at 7,75 %, basis 365.
    ClaimRowValues v = ComputeClaimRow(Statutory, 10000, d("01.07.2010"), d("31.12.2012"), QString(), rates);
    EXPECT_EQ(cz::formatAmount(v.interest), amt("1 940,68"));
    // 366 days at 10 %: the delay began on 01.01.2020 (repo 2,00 in force
    // on that day, plus 8), basis 365.
    v = ComputeClaimRow(Statutory, 10000, d("31.12.2019"), d("31.12.2020"), QString(), rates);
    EXPECT_EQ(cz::formatAmount(v.interest), amt("1 002,74"));
    // 365 days at 16 %: twice the discount rate of 1995.
    v = ComputeClaimRow(Statutory, 10000, d("01.01.1995"), d("01.01.1996"), QString(), rates);
    EXPECT_EQ(cz::formatAmount(v.interest), amt("1 600,00"));
    // Half-years 2008-2009 at 10,5 / 10,75 / 9,25 / 8,5 over 107 / 184 / 181 / 51 days.
    const StatutoryInterest s = ComputeStatutoryInterest(10000, d("15.03.2008"), d("20.08.2009"), rates);
    EXPECT_EQ(cz::formatAmount(s.interest), amt("1 424,87"));
    EXPECT_EQ(s.breakdown.filter(QStringLiteral("sazba: ")),
              (QStringList{QStringLiteral("sazba: 10,5"), QStringLiteral("sazba: 10,75"), QStringLiteral("sazba: 9,25"),
                           QStringLiteral("sazba: 8,5")}));
}

} // namespace
