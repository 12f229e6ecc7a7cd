// tolarius-cli tariff, flat, lost-time and tree tariff|flat|lost-time, run as
// the real program.
#include "clirun.h"
#include "testsupport.h"

#include <QProcess>
#include <QStringList>

namespace {

using testsupport::amt;

QString line(const QStringList& cells)
{
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

const QString kMatter3 = QString::fromUtf8(
    "civilní věci - penězi ocenitelné plnění - zřízení nebo zrušení věcného břemene a dalších práv a "
    "povinností z věcných břemen <B>(§9/3 c)</B>");

TEST(FeesCli, TariffRows)
{
    struct Case {
        QStringList args;
        QStringList cells;
    };
    const Case cases[] = {
        {{"0", "1.9.2006", "--matter", "3", "--note", "pozn"},
         {"1.9.2006", kMatter3, amt("25 000,00"), amt("2 100,00"), "300,00", amt("2 400,00"), "456,00", amt("2 856,00"),
          "pozn"}},
        // the date proposes 75 of cash expenses before 1 September 2006
        {{"0", "31.8.2006", "--matter", "3"},
         {"31.8.2006", kMatter3, amt("10 000,00"), amt("1 000,00"), "75,00", amt("1 075,00"), "204,25", amt("1 279,25"),
          ""}},
        // typed expenses replace the proposed ones; the correction leaves them alone
        {{"0", "1.1.2010", "--matter", "3", "--expenses", "100", "--correction", "50"},
         {"1.1.2010", kMatter3, amt("25 000,00"), amt("1 050,00"), "100,00", amt("1 150,00"), "230,00", amt("1 380,00"),
          ""}},
        {{"1", "1.1.2010", "--input", "5000"},
         {"1.1.2010", QString::fromUtf8("za správu majetku"), "", amt("1 000,00"), "300,00", amt("1 300,00"), "260,00",
          amt("1 560,00"), ""}},
        {{"2", "1.1.2010", "--input", "3", "--expenses", "0"},
         {"1.1.2010", QString::fromUtf8("za prohlášení o pravosti podpisu"), "", "90,00", "0,00", "90,00", "18,00",
          "108,00", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"tariff"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, line(c.cells));
        EXPECT_TRUE(r.err.isEmpty());
    }
}

TEST(FeesCli, RefusedInputsPrintTheMessageAlone)
{
    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{"tariff", "0", "1.1.2010", "--correction", "301"}, QString::fromUtf8("Nesprávná hodnota korekce.")},
        {{"tariff", "0", ""}, QString::fromUtf8("Nebylo zadáno datum.")},
        {{"tariff", "0", "1.1.2010"}, QString::fromUtf8("Vyberte tarif.")},
        {{"tariff", "0", "1.1.2010", "--matter", "23"}, QString::fromUtf8("Zadejte částku.")},
        {{"tariff", "2", "1.1.2010"}, QString::fromUtf8("Zadejte počet.")},
        {{"tariff", "0", "30.2.2010", "--matter", "3"}, QString::fromUtf8("Chybně zadané datum.")},
        {{"tariff", "0", "1.1.2010", "--matter", "2", "--amount", "1e"}, "„1e“ není číslo."},
        {{"flat", "1.1.2010", "2", "--correction", "261"}, QString::fromUtf8("Nesprávná hodnota korekce.")},
        {{"flat", "1.1.2010", ""}, QString::fromUtf8("Vyberte paušál.")},
        {{"flat", "1.1.2010", "31"}, QString::fromUtf8("Zadejte částku.")},
        {{"lost-time", "1.1.2010", ""}, QString::fromUtf8("Nebyl vybrán typ náhrady.")},
        {{"lost-time", "", "2"}, QString::fromUtf8("Zadejte datum.")},
        {{"lost-time", "1.1.2010", "1"}, QString::fromUtf8("Zadejte počet.")},
        {{"tariff", "0", "15.3.2026", "--matter", "3", "--persons", "0"},
         QString::fromUtf8("Počet zastoupených osob musí být celé číslo od 1.")},
        {{"tariff", "3", "15.3.2026"}, QString::fromUtf8("Zadejte částku.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.message + QLatin1Char('\n'));
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// The law of 2025 and 2026: the tariff values, several persons, § 14b and the
// note of a row that rests on a figure not verified.
TEST(FeesCli, TariffRowsUnderTheLawOf2025)
{
    struct Case {
        QStringList args;
        QStringList valueAndFee; // "tarifní hodnota", "odměna"
    };
    const Case cases[] = {
        {{"0", "15.3.2026", "--matter", "32"}, {amt("88 000,00"), amt("4 620,00")}},
        {{"0", "15.3.2026", "--matter", "35"}, {amt("128 000,00"), amt("6 220,00")}},
        {{"0", "15.3.2026", "--matter", "20"}, {amt("40 000,00"), amt("2 700,00")}},
        {{"0", "31.12.2024", "--matter", "32"}, {amt("50 000,00"), amt("3 100,00")}},
        {{"0", "15.3.2026", "--matter", "32", "--persons", "3"}, {amt("88 000,00"), amt("11 088,00")}},
        {{"3", "15.3.2026", "--amount", "20000"}, {amt("20 000,00"), "400,00"}},
        {{"3", "15.3.2026", "--amount", "20000", "--stage", "enforcement"}, {amt("20 000,00"), "150,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"tariff"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList cells = r.out.split(QLatin1Char('\t'));
        ASSERT_GE(cells.size(), 4);
        EXPECT_EQ(cells.mid(2, 2), c.valueAndFee);
        EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1); // no note
    }
    // one act for two persons before 2006 rests on § 12(4) of 1996, not read
    const CliRun noted = runCli({"tariff", "0", "31.8.2006", "--matter", "36", "--persons", "2"});
    EXPECT_EQ(noted.status, 0);
    const QStringList lines = noted.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).startsWith(QString::fromUtf8("poznámka: Částka vychází z údaje, který nebyl ověřen")));
}

// --act: the act of § 11 writes the note unless --note gives another; an act
// of paragraph 2 earns one half; an act before its wording, a code of no act
// or an act for another kind is refused.
TEST(FeesCli, TariffRowsWithAnActOfSection11)
{
    struct Case {
        QStringList args;
        QString fee;
        QString note;
    };
    const Case cases[] = {
        {{"--act", "1d"},
         amt("3 700,00"),
         QString::fromUtf8("§ 11 odst. 1 písm. d) – písemné podání nebo návrh ve věci samé, výzva k plnění se "
                           "základním skutkovým a právním rozborem předcházející návrhu ve věci samé")},
        {{"--act", "2f"},
         amt("1 850,00"),
         QString::fromUtf8("§ 11 odst. 2 písm. f) – účast při jednání, při kterém došlo pouze k vyhlášení rozhodnutí")},
        {{"--act", "2f", "--note", "vyhlášení"}, amt("1 850,00"), QString::fromUtf8("vyhlášení")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"tariff", "0", "15.3.2026", "--matter", "3"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList cells = r.out.trimmed().split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 9);
        EXPECT_EQ(cells.at(3), c.fee);
        EXPECT_EQ(cells.at(8), c.note);
    }
    const CliRun early = runCli({"tariff", "0", "31.12.2024", "--matter", "3", "--act", "1n"});
    EXPECT_EQ(early.status, 2); // refused as the page refuses it
    EXPECT_TRUE(early.out.isEmpty());
    EXPECT_TRUE(early.err.contains(QString::fromUtf8("až od 01.01.2025"))) << early.err.toStdString();
    for (const QStringList& args : {QStringList{"tariff", "0", "1.1.2026", "--matter", "3", "--act", "3a"},
                                    QStringList{"tariff", "2", "1.1.2026", "--input", "3", "--act", "1a"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCli(args).status, 1);
    }
}

// The rows the third reading of the tariff changed, at both sides of each
// change day, as the window adds them.
TEST(FeesCli, TariffRowsAtBothSidesOfTheChangesRead)
{
    struct Case {
        QStringList args;
        QStringList valueAndFee; // empty: refused with a message
    };
    const Case cases[] = {
        // the guardian of an absent party before § 9(5) came
        {{"0", "15.08.2006", "--matter", "12"}, {"0,00", "250,00"}},
        {{"0", "01.09.2006", "--matter", "12"}, {"500,00", "300,00"}},
        // the injured party
        {{"2.2", "31.12.2024", "--amount", "5000"}, {amt("10 000,00"), amt("1 500,00")}},
        {{"2.2", "01.01.2025", "--amount", "5000"}, {}},
        {{"2.3.1", "31.12.2024", "--amount", "5000"}, {}},
        {{"2.3.1", "01.01.2025", "--amount", "5000"}, {amt("10 000,00"), amt("1 500,00")}},
        {{"2.3.2", "01.01.2025"}, {amt("40 000,00"), amt("2 700,00")}},
        {{"2.4.4", "01.01.2025", "--amount", "900000"}, {amt("500 000,00"), amt("10 300,00")}},
        // the constitutional complaint in the matters of § 9(2)
        {{"5.1", "31.12.2024"}, {amt("5 000,00"), amt("1 000,00")}},
        {{"5.1", "01.01.2025"}, {}},
        {{"5.3", "01.01.2025"}, {amt("30 000,00"), amt("2 300,00")}},
        {{"5.4", "01.01.2025"}, {amt("10 000,00"), amt("1 500,00")}},
        // § 14b: the day the proceedings began; the enforcement is not capped
        {{"3", "15.07.2014", "--amount", "5000", "--begun", "30.06.2014"}, {}},
        {{"3", "15.07.2014", "--amount", "5000", "--begun", "01.07.2014"}, {amt("5 000,00"), "200,00"}},
        {{"3", "20.06.2014", "--amount", "5000", "--begun", "01.07.2014"}, {amt("5 000,00"), "200,00"}},
        {{"3", "15.03.2026", "--amount", "120", "--stage", "enforcement"}, {"120,00", "150,00"}},
        {{"3", "15.03.2026", "--amount", "120"}, {"120,00", "120,00"}},
        {{"3", "15.03.2026", "--amount", "20000", "--stage", "further"}, {amt("20 000,00"), amt("1 900,00")}},
        // the acts of § 11 by their wordings
        {{"0", "31.12.2012", "--matter", "3", "--act", "2h"}, {}},
        {{"0", "01.01.2013", "--matter", "3", "--act", "2h"}, {amt("35 000,00"), amt("1 250,00")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(QStringList{"tariff"} + c.args);
        if (c.valueAndFee.isEmpty()) {
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_FALSE(r.err.isEmpty());
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.split(QLatin1Char('\t')).mid(2, 2), c.valueAndFee);
    }
    // Each refusal says why.
    EXPECT_TRUE(runCli({"tariff", "2.2", "01.01.2025", "--amount", "5000"})
                    .err.contains(QString::fromUtf8("podle horní hranice trestní sazby")));
    EXPECT_TRUE(runCli({"tariff", "3", "15.07.2014", "--amount", "5000", "--begun", "30.06.2014"})
                    .err.contains(QString::fromUtf8("zahájených od 1. 7. 2014")));
    EXPECT_TRUE(runCli({"tariff", "0", "31.12.2012", "--matter", "3", "--act", "2h"})
                    .err.contains(QString::fromUtf8("až od 01.01.2013")));
    // The further act proposes its own lump sum.
    EXPECT_EQ(runCli({"tariff", "3", "15.03.2026", "--amount", "20000", "--stage", "further"})
                  .out.split(QLatin1Char('\t'))
                  .value(4),
              "450,00");
    // The provision a row names is the one of the act's day.
    for (const auto& [date, provision] :
         {std::pair{"31.12.2024", "<B>(§10/2)</B>"}, std::pair{"01.01.2025", "<B>(§10/1)</B>"}}) {
        const CliRun r = runCli({"tariff", "2.1.1", date});
        EXPECT_TRUE(r.out.split(QLatin1Char('\t')).value(1).endsWith(QString::fromUtf8(provision)))
            << r.out.toStdString();
    }
}

// `tolarius-cli law` lists every row this reading brought, with its law and
// its mark.
TEST(FeesCli, TheLawListingShowsTheRowsOfTheThirdReading)
{
    const CliRun r = runCli({"law"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const char* const expected[] = {
        "Tarifní hodnota, § 10 odst. 5 s odst. 2 písm. b) (poškozený) (položky 58)\n  01.01.2025\t40\u00a0000 Kč, nebo "
        "zadaná (přiznaná) částka, je-li vyšší\tvyhl. 177/1996 Sb. ve znění vyhl. 258/2024 Sb., § 10 odst. 5 a odst. 2 "
        "písm. b) (čl. I body 14 a 18)\tověřeno v textu předpisu\n",
        "Tarifní hodnota, § 9 odst. 6 věta druhá (ústavní stížnost: opatrovnická věc, péče o nezletilé, osvojení) "
        "(položky 66)\n  01.01.2025\t30\u00a0000 Kč\t",
        "Položka 5, 23 (zastupování poškozeného podle znění do 31. 12. 2024 (§ 10 odst. 5))\n",
        "  01.01.2025\tnelze použít, nic se nepřidá\tvyhl. 177/1996 Sb. ve znění vyhl. 258/2024 Sb., § 10 odst. 5 (čl. I "
        "body 10 a 18)\tověřeno v textu předpisu\n",
        "Položka 34 (ústavní stížnost ve věcech § 9 odst. 2 podle znění do 31. 12. 2024)\n",
        "§ 14b: řízení zahájené v tento den a později\n",
        "  01.07.2014\tsazby § 14b\tvyhl. 120/2014 Sb., čl. II (řízení zahájená od 1. 7. 2014)\tověřeno v textu "
        "předpisu\n",
        "  01.01.2025\t450 Kč\tvyhl. 177/1996 Sb., § 14b odst. 6 písm. b) ve znění vyhl. 258/2024 Sb. (čl. I body 27 a "
        "38)\tověřeno v textu předpisu\n",
        "§ 14b: omezení celkové odměny tarifní hodnotou\n",
        "Označení položky 18 (2.1.1) v řádku\n  vždy\t§ 10 odst. 2\tvyhl. 177/1996 Sb.\tpůvodní\n  01.01.2025\t"
        "§ 10 odst. 1\tvyhl. 177/1996 Sb. ve znění vyhl. 258/2024 Sb. (čl. I bod 10)\tověřeno v textu předpisu\n",
        "Označení položky 32 (4.3) v řádku\n",
        "  01.01.2013\t§ 9 odst. 4 písm. d)\t",
        "  01.09.2006\t5\u00a0000 Kč\tvyhl. 177/1996 Sb., § 10 odst. 1 ve znění vyhl. 276/2006 Sb. (čl. I bod 12)\t"
        "ověřeno v textu předpisu\n",
        "  01.01.2014\todst. 1 písm. a) až m): celá odměna; odst. 2 písm. a) až h): polovina odměny\tvyhl. 177/1996 "
        "Sb., § 11 ve znění vyhl. 390/2013 Sb. (čl. I body 4 a 11)\tověřeno v textu předpisu\n",
    };
    for (const char* text : expected) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(text)));
    }
    // No row of the tariff since 2006 is left unverified.
    const QString tariff = r.out.section(QString::fromUtf8("Advokátní tarif: sazba mimosmluvní odměny"), 1)
                               .section(QString::fromUtf8("Paušální odměna podle vyhl. 484/2000 Sb."), 0, 0);
    for (const QString& line : tariff.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("  ")) && line.section(QLatin1Char('\t'), 0, 0).trimmed() != "vždy") {
            EXPECT_FALSE(line.endsWith(QString::fromUtf8("\tneověřeno"))) << line.toStdString();
        }
}

TEST(FeesCli, CategoryAndUsage)
{
    const CliRun category = runCli({"tariff", "0", "1.1.2010", "--matter", "0"});
    EXPECT_EQ(category.status, 2);
    EXPECT_TRUE(category.out.isEmpty());
    for (const QStringList& args :
         {QStringList{"tariff", "4", "1.1.2010"}, QStringList{"tariff", "0"},
          QStringList{"tariff", "0", "1.1.2010", "--matter", "68"},
          QStringList{"tariff", "0", "1.1.2016", "--matter", "3", "--begun", "1.1.2015"},
          QStringList{"tariff", "0", "1.1.2010", "--matter", "3", "--stage", "civil"},
          QStringList{"tariff", "3", "1.1.2016", "--amount", "1", "--stage", "x"},
          QStringList{"tariff", "1", "1.1.2010", "--matter", "3"}, QStringList{"flat", "1.1.2010", "36"},
          QStringList{"lost-time", "1.1.2010", "0"}, QStringList{"tree", "nothing"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCli(args).status, 1);
    }
}

TEST(FeesCli, FlatAndLostTimeRows)
{
    const CliRun flat = runCli({"flat", "31.8.2006", "35", "--acts", "3", "--other", "120", "--note", "n"});
    EXPECT_EQ(flat.status, 0) << flat.err.toStdString();
    EXPECT_EQ(flat.out, line({"31.8.2006", QString::fromUtf8("Hotové výdaje"), "345,00", "65,55", "410,55", "n"}));

    const CliRun scale = runCli({"flat", "1.1.2010", "10", "--amount", "10030"});
    EXPECT_EQ(scale.status, 0) << scale.err.toStdString();
    EXPECT_TRUE(scale.out.contains(QLatin1Char('\t') + amt("9 010,00") + QLatin1Char('\t')));

    const CliRun lost = runCli({"lost-time", "1.9.2006", "1", "--half-hours", "5"});
    EXPECT_EQ(lost.status, 0) << lost.err.toStdString();
    EXPECT_TRUE(lost.out.endsWith(line({"500,00", "95,00", "595,00", ""})));
    const CliRun fee = runCli({"lost-time", "1.1.2010", "3", "--fee", "2000"});
    EXPECT_TRUE(fee.out.endsWith(line({"500,00", "100,00", "600,00", ""})));
}

// A node given by its outline code writes the same row as the node given by
// its position; a root's code carries a dot after it, a bare number stays a
// position.
TEST(FeesCli, NodesByOutlineCode)
{
    const QStringList pairs[][2] = {
        {{"tariff", "0", "15.03.2026", "--matter", "3"}, {"tariff", "1.1.2", "15.03.2026"}},
        {{"tariff", "0", "15.03.2026", "--matter", "3"}, {"tariff", "0", "15.03.2026", "--matter", "1.1.2"}},
        {{"tariff", "0", "1.1.2010", "--matter", "36"}, {"tariff", "6.", "1.1.2010"}},
        {{"tariff", "0", "15.03.2026", "--matter", "47"}, {"tariff", "1.2.13", "15.03.2026"}},
        {{"flat", "1.1.2010", "10", "--amount", "10030"}, {"flat", "1.1.2010", "1.4", "--amount", "10030"}},
        {{"flat", "31.8.2006", "35", "--acts", "3"}, {"flat", "31.8.2006", "6.", "--acts", "3"}},
        {{"lost-time", "1.1.2010", "2", "--fee", "1000"}, {"lost-time", "1.1.2010", "2.", "--fee", "1000"}},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[1].join(' ').toStdString());
        const CliRun byPosition = runCli(pair[0]);
        const CliRun byCode = runCli(pair[1]);
        EXPECT_EQ(byCode.status, 0) << byCode.err.toStdString();
        EXPECT_FALSE(byCode.out.isEmpty());
        EXPECT_EQ(byCode.out, byPosition.out);
    }
    // "6" is position 6 (a category), "6." the root "6".
    EXPECT_EQ(runCli({"tariff", "0", "1.1.2010", "--matter", "6"}).status, 2);
    EXPECT_EQ(runCli({"tariff", "1.1", "1.1.2010"}).status, 2); // a category by its code
    for (const QStringList& args :
         {QStringList{"tariff", "9.9", "1.1.2010"}, QStringList{"tariff", "1.1.2", "1.1.2010", "--matter", "3"},
          QStringList{"tariff", "0", "1.1.2010", "--matter", "."}, QStringList{"flat", "1.1.2010", "7."},
          QStringList{"lost-time", "1.1.2010", "1.1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCli(args).status, 1);
    }
}

TEST(FeesCli, Trees)
{
    const CliRun tariff = runCli({"tree", "tariff"});
    EXPECT_EQ(tariff.status, 0);
    const QStringList lines = tariff.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 68);
    EXPECT_TRUE(lines.at(47).startsWith(QString::fromUtf8("47\t1.2.13\t5000\tvýkon funkce ustanoveného opatrovníka")));
    EXPECT_EQ(lines.at(0), QString::fromUtf8("0\t1\t-1\tcivilní věci"));
    EXPECT_EQ(lines.at(2), QString::fromUtf8("2\t1.1.1\t0\tdle hodnoty věci <B>(§7)</B>"));
    EXPECT_TRUE(lines.at(12).startsWith(QStringLiteral("12\t1.2.6\t500\t")));
    EXPECT_TRUE(lines.at(12).endsWith(QStringLiteral("<B>(§9/5)</B>")));
    EXPECT_TRUE(lines.at(18).endsWith(QStringLiteral("<B>(§10/1)</B>"))); // the current wording
    EXPECT_TRUE(lines.at(66).startsWith(QString::fromUtf8("66\t5.3\t30000\topatrovnická věc")));

    const CliRun flat = runCli({"tree", "flat"});
    EXPECT_EQ(flat.out.count(QLatin1Char('\n')), 36);
    EXPECT_TRUE(flat.out.endsWith(QString::fromUtf8("35\t6\t0\thotové výdaje\n")));

    const CliRun lost = runCli({"tree", "lost-time"});
    EXPECT_EQ(lost.out.count(QLatin1Char('\n')), 3);
    EXPECT_TRUE(lost.out.startsWith(QString::fromUtf8("0\t1\t0\tpři úkonech")));
}

} // namespace
