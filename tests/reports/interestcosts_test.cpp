// The recovery costs of claims in the interest report: a column and a second
// footer line that print only when some claim carries the costs.
#include "reportfixture.h"
#include "reports/reportdata.h"
#include "reports/reports.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

QStringList texts(const LaidOutReport& r)
{
    QStringList out;
    for (const Page& page : r.pages)
        for (const Box& box : page.boxes)
            if (box.kind == Box::Text)
                out << box.text;
    return out;
}

// The claims grid's column of the costs, after the hidden type marker (9).
constexpr int kCosts = 10;

TEST(InterestReportCosts, PrintOnlyWhereAClaimCarriesThem)
{
    Calculation without;
    fillInterest(without);
    const InterestSource plain(without);
    EXPECT_FALSE(plain.flag(QStringLiteral("costs")));
    for (const QString& t : texts(interestReport(without, QDate(2026, 12, 13))))
        EXPECT_FALSE(t.contains(u("áklady"))) << t.toStdString();

    Calculation with;
    fillInterest(with);
    with.claims().setCell(1, kCosts, u("1\u00a0200,00"));
    const InterestSource source(with);
    EXPECT_TRUE(source.flag(QStringLiteral("costs")));
    EXPECT_EQ(source.fieldValue(QStringLiteral("frxUserDataSetUrokPohledavky"), QStringLiteral("costs"), 0),
              u("1\u00a0200,00"));
    EXPECT_EQ(source.fieldValue(QStringLiteral("frxUserDataSetUrokPohledavky"), QStringLiteral("costs"), 1), QString());
    EXPECT_EQ(source.variable(QStringLiteral("suma_naklady")),
              u("Náklady spojené s uplatněním pohledávek: 1\u00a0200,00"));
    // 11 143,12 + 2 515,63 owed, and the costs.
    EXPECT_EQ(source.variable(QStringLiteral("suma_celkem")), u("Celkem s náklady: 14\u00a0858,75"));

    const QStringList printed = texts(interestReport(with, QDate(2026, 12, 13)));
    EXPECT_TRUE(printed.contains(u("náklady")));
    EXPECT_TRUE(printed.contains(u("1\u00a0200,00")));
    EXPECT_TRUE(printed.contains(u("Náklady spojené s uplatněním pohledávek: 1\u00a0200,00")));
    EXPECT_TRUE(printed.contains(u("Celkem s náklady: 14\u00a0858,75")));
    // The other lines stay as they were.
    EXPECT_TRUE(printed.contains(u("Celk.dlužná částka: 13\u00a0658,75")));
}

} // namespace
