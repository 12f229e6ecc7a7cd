// tolarius-cli links [PAGE]: the link tables of the pages, without a window.
#include "clirun.h"
#include "link/linkregistry.h"
#include "testsupport.h"

TEST(LinksCli, PrintsEveryLabelOfEveryPage)
{
    const CliRun r = runCli({"links"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    int expected = 0;
    for (const linkregistry::PageLinks& page : linkregistry::pages())
        expected += page.links().size();
    EXPECT_EQ(lines.size(), expected);
    EXPECT_TRUE(lines.contains(QString::fromUtf8(
        "Prodlení\t§ 521 občanského zákoníku (zrušeno)\t288\t1640\thttps://www.e-sbirka.cz/sb/1964/40#par_521")));
    for (const QString& line : lines)
        EXPECT_EQ(line.count(u'\t'), 4) << line.toStdString();
}

TEST(LinksCli, PrintsOnePageByItsCaption)
{
    const CliRun r = runCli({"links", QString::fromUtf8("Soudní poplatky")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("Soudní poplatky\tSoudní poplatky se řídí úpravou v zák. č. 549/91 Sb., o "
                                       "soudních poplatcích.\t309\t0\thttps://www.e-sbirka.cz/sb/1991/549\n"));
}

TEST(LinksCli, RefusesAPageWithoutLinks)
{
    const CliRun r = runCli({"links", QString::fromUtf8("Nastavení")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.trimmed(), QString::fromUtf8("Stránka „Nastavení“ nemá související předpisy."));
    EXPECT_EQ(runCli({"links", "a", "b"}).status, 1);
}
