// `tolarius-cli law` lists every dated table.
#include "clirun.h"
#include "testsupport.h"

namespace {

TEST(LawCli, ListsTheDatedTablesWithTheirRows)
{
    const CliRun r = runCli({QStringLiteral("law")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Zákonný úrok z prodlení\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("  01.01.2014\trepo sazba ČNB k prvnímu dni pololetí + 8 p. b.")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("  01.01.2013\t21 %\t"))) << r.out.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("law"), QStringLiteral("x")}).status, 1);
}

} // namespace
