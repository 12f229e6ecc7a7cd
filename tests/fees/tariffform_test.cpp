#include "fees/tariffform.h"

#include "fees/feecolumns.h"
#include "fees/feetrees.h"
#include "fees/legalacts.h"
#include "formtest_support.h"
#include "testsupport.h"

using testsupport::amt;

namespace {

using namespace fees;

class TariffFormTest : public testing::Test {
protected:
    void SetUp() override { resetTariffForm(form); }

    // As the user does it: the kind, the date (its handler proposes the
    // expenses), then the matter.
    void choose(int kind, const QString& date, int matter = -1)
    {
        chooseTariffKind(form, kind);
        form.date = date;
        changeTariffDate(form);
        if (matter >= 0)
            chooseTariffItem(form, matter);
    }

    AddResult add() { return addTariffRow(form, calc, messages); }
    CalcGrid& grid() { return calc.grid(Calculation::TariffFees); }

    TariffForm form;
    Calculation calc;
    RecordingMessages messages;
};

TEST_F(TariffFormTest, ResetState)
{
    form.correction = "50";
    form.expenses = "1";
    form.input = "x";
    form.matter = 3;
    chooseTariffKind(form, PropertyKind);
    resetTariffForm(form);
    EXPECT_EQ(form.kind, ActsKind);
    EXPECT_EQ(form.matter, -1);
    EXPECT_EQ(form.correction, "100");
    EXPECT_EQ(form.expenses, "300");
    EXPECT_TRUE(form.input.isEmpty());
    EXPECT_TRUE(form.treeVisible);
    EXPECT_FALSE(form.inputVisible);
    EXPECT_TRUE(form.valueVisible);
}

TEST_F(TariffFormTest, KindSwitchShowsTheirInputsAndClearsTheTypedNumber)
{
    choose(ActsKind, "1.1.2010", 3);
    chooseTariffKind(form, PropertyKind);
    EXPECT_FALSE(form.treeVisible);
    EXPECT_TRUE(form.inputVisible);
    EXPECT_EQ(form.inputLabel, QStringLiteral("Roční příjem"));
    EXPECT_FALSE(form.valueVisible);
    form.input = "50000";
    chooseTariffKind(form, SignaturesKind);
    EXPECT_EQ(form.inputLabel, QStringLiteral("Počet ověřovaných podpisů"));
    EXPECT_TRUE(form.input.isEmpty());
    form.input = "3";
    chooseTariffKind(form, ActsKind);
    EXPECT_TRUE(form.input.isEmpty());
    EXPECT_TRUE(form.inputLabel.isEmpty());
    EXPECT_TRUE(form.treeVisible);
    EXPECT_FALSE(form.inputVisible);
    EXPECT_TRUE(form.valueVisible);
    EXPECT_EQ(form.matter, 3); // the chosen matter stays chosen
}

TEST_F(TariffFormTest, CategoriesDisableTheInputsAndOnlySomeMattersTakeAnAmount)
{
    chooseTariffItem(form, 0); // "civilní věci"
    EXPECT_FALSE(form.dateEnabled);
    EXPECT_FALSE(form.noteEnabled);
    EXPECT_FALSE(form.correctionEnabled);
    EXPECT_FALSE(form.addEnabled);
    for (int p = 0; p < tariffTree().size(); ++p) {
        chooseTariffItem(form, p);
        SCOPED_TRACE(p);
        EXPECT_EQ(form.addEnabled, !tariffTree().isCategory(p));
        // Without a date: the matters of 2006 by the law of 2006, the added
        // ones by their first day.
        const bool typed = p == 2 || p == 5 || p == 23 || (p >= 37 && p <= 40) || p == 51 || p == 53
                           || (p >= 57 && p <= 60) || (p >= 62 && p <= 65); // the injured party from 2025
        EXPECT_EQ(form.valueEnabled, typed);
    }
}

TEST_F(TariffFormTest, OtherKindsCanAddAfterACategoryWasChosen)
{
    chooseTariffItem(form, 16);
    ASSERT_FALSE(form.addEnabled);
    chooseTariffKind(form, PropertyKind);
    EXPECT_TRUE(form.addEnabled);
    EXPECT_TRUE(form.dateEnabled);
    chooseTariffKind(form, ActsKind);
    EXPECT_FALSE(form.addEnabled); // the category is still chosen
    EXPECT_FALSE(form.dateEnabled);
}

TEST_F(TariffFormTest, DateProposesTheCashExpenses)
{
    form.expenses = "999";
    form.date = "1.9.2006";
    EXPECT_TRUE(changeTariffDate(form));
    EXPECT_EQ(form.expenses, "300");
    form.date = "31.08.2006";
    EXPECT_TRUE(changeTariffDate(form));
    EXPECT_EQ(form.expenses, "75");
    form.date = "31.02.2006";
    EXPECT_FALSE(changeTariffDate(form));
    form.date = "";
    EXPECT_FALSE(changeTariffDate(form));
    EXPECT_EQ(form.expenses, "75");
}

struct RefusalCase {
    const char* name;
    int kind;
    int matter;
    const char* date;
    const char* value;
    const char* input;
    const char* correction;
    const char* message;
};

TEST_F(TariffFormTest, RefusalsInTheirOrder)
{
    const RefusalCase cases[] = {
        // The correction is checked first, before the date.
        {"correction", ActsKind, -1, "", "", "", "300,01", "Nesprávná hodnota korekce."},
        {"no date", ActsKind, -1, "", "", "", "300", "Nebylo zadáno datum."},
        {"no matter", ActsKind, -1, "x", "", "", "", "Vyberte tarif."},
        {"no amount", ActsKind, 2, "x", "", "", "", "Zadejte částku."},
        {"no amount 5", ActsKind, 5, "x", "", "", "", "Zadejte částku."},
        {"no income", PropertyKind, -1, "x", "", "", "", "Zadejte částku."},
        {"income -1", PropertyKind, -1, "x", "", "-1", "", "Zadejte částku."},
        {"income text", PropertyKind, -1, "x", "", "abc", "", "Zadejte částku."},
        {"no count", SignaturesKind, -1, "x", "", "", "", "Zadejte počet."},
        {"count -1", SignaturesKind, -1, "x", "", "-1,0", "", "Zadejte počet."},
        {"bad date", ActsKind, 3, "32.1.2010", "", "", "", "Chybně zadané datum."},
        {"bad date 2", SignaturesKind, -1, "x", "", "3", "", "Chybně zadané datum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation fresh;
        RecordingMessages recorded;
        TariffForm f;
        resetTariffForm(f);
        chooseTariffKind(f, c.kind);
        if (c.matter >= 0)
            chooseTariffItem(f, c.matter);
        f.date = c.date;
        f.value = c.value;
        f.input = c.input;
        f.correction = c.correction;
        const AddResult r = addTariffRow(f, fresh, recorded);
        EXPECT_FALSE(r.added);
        EXPECT_TRUE(fresh.isModified()); // also a refused input marks the calculation
        ASSERT_EQ(recorded.entries().size(), 1);
        EXPECT_EQ(recorded.entries().at(0).text, QString::fromUtf8(c.message));
        EXPECT_EQ(recorded.entries().at(0).caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(recorded.entries().at(0).kind, 48);
        EXPECT_EQ(fresh.grid(Calculation::TariffFees).dataRowCount(), 0);
        EXPECT_EQ(fresh.grid(Calculation::TariffFees).rowCounter(), 1);
        EXPECT_EQ(r.focusDate, QString::fromUtf8(c.message) == QStringLiteral("Chybně zadané datum."));
    }
}

TEST_F(TariffFormTest, InvalidDateIsClearedAndFocused)
{
    choose(ActsKind, "1.13.2010", 3);
    const AddResult r = add();
    EXPECT_TRUE(r.focusDate);
    EXPECT_TRUE(form.date.isEmpty());
}

TEST_F(TariffFormTest, AmountThatIsNotANumberStopsWithTheConversionError)
{
    choose(ActsKind, "1.1.2010", 23);
    form.value = "12a";
    const AddResult r = add();
    EXPECT_FALSE(r.added);
    EXPECT_EQ(messages.texts(), QStringList{"„12a“ není číslo."});
    EXPECT_EQ(grid().dataRowCount(), 0);
    EXPECT_EQ(grid().rowCounter(), 1);
    EXPECT_EQ(form.value, "12a");
}

struct RowCase {
    const char* name;
    int kind;
    int matter;
    const char* date;
    const char* value; // edOAValue
    const char* input; // edOdmenaAdvokataTarif
    const char* correction;
    const char* expenses;   // nullptr: as the date proposed
    QStringList cells;      // 1 … 9
    const char* valueAfter; // edOAValue after the addition
};

TEST_F(TariffFormTest, Rows)
{
    const QString d3 = tariffTree().description(3);
    const QString d5 = tariffTree().description(5);
    const QString d2 = tariffTree().description(2);
    const RowCase cases[] = {
        {"matter 3 from 2006",
         ActsKind,
         3,
         "01.09.2006",
         "",
         "",
         "100",
         nullptr,
         {"01.09.2006", d3, amt("25 000,00"), amt("2 100,00"), "300,00", amt("2 400,00"), "456,00", amt("2 856,00"),
          "n"},
         "25000"},
        {"matter 3 before 2006",
         ActsKind,
         3,
         "31.08.2006",
         "",
         "",
         "100",
         nullptr,
         {"31.08.2006", d3, amt("10 000,00"), amt("1 000,00"), "75,00", amt("1 075,00"), "204,25", amt("1 279,25"),
          "n"},
         "10000"},
        {"damages raised to 10 000",
         ActsKind,
         5,
         "1.1.2010",
         "3000",
         "",
         "",
         nullptr,
         {"1.1.2010", d5, amt("10 000,00"), amt("1 500,00"), "300,00", amt("1 800,00"), "360,00", amt("2 160,00"), "n"},
         "10000"},
        {"by value, half to even",
         ActsKind,
         2,
         "1.1.2010",
         "11000,5",
         "",
         "",
         "0",
         {"1.1.2010", d2, amt("11 000,50"), amt("1 540,00"), "0,00", amt("1 540,00"), "308,00", amt("1 848,00"), "n"},
         "11000,5"},
        {"VAT 19 % on 31.12.2009",
         ActsKind,
         36,
         "31.12.2009",
         "",
         "",
         "100",
         "0",
         {"31.12.2009", tariffTree().description(36), amt("5 000,00"), amt("1 000,00"), "0,00", amt("1 000,00"),
          "190,00", amt("1 190,00"), "n"},
         "5000"},
        {"correction 300 accepted",
         ActsKind,
         3,
         "1.1.2010",
         "",
         "",
         "300",
         nullptr,
         {"1.1.2010", d3, amt("25 000,00"), amt("6 300,00"), "300,00", amt("6 600,00"), amt("1 320,00"),
          amt("7 920,00"), "n"},
         "25000"},
        {"correction 50 halves the fee, not the expenses",
         ActsKind,
         3,
         "1.1.2010",
         "",
         "",
         "50",
         nullptr,
         {"1.1.2010", d3, amt("25 000,00"), amt("1 050,00"), "300,00", amt("1 350,00"), "270,00", amt("1 620,00"), "n"},
         "25000"},
        {"negative correction accepted",
         ActsKind,
         3,
         "1.1.2010",
         "",
         "",
         "-100",
         "0",
         {"1.1.2010", d3, amt("25 000,00"), amt("-2 100,00"), "0,00", amt("-2 100,00"), "-420,00", amt("-2 520,00"),
          "n"},
         "25000"},
        {"property minimum",
         PropertyKind,
         -1,
         "1.1.2010",
         "",
         "5000",
         "",
         nullptr,
         {"1.1.2010", "za správu majetku", "", amt("1 000,00"), "300,00", amt("1 300,00"), "260,00", amt("1 560,00"),
          "n"},
         ""},
        {"property tenth",
         PropertyKind,
         -1,
         "1.1.2010",
         "",
         "50 000",
         "",
         "0",
         {"1.1.2010", "za správu majetku", "", amt("5 000,00"), "0,00", amt("5 000,00"), amt("1 000,00"),
          amt("6 000,00"), "n"},
         ""},
        {"three signatures",
         SignaturesKind,
         -1,
         "1.1.2010",
         "",
         "3",
         "",
         "0",
         {"1.1.2010", "za prohlášení o pravosti podpisu", "", "90,00", "0,00", "90,00", "18,00", "108,00", "n"},
         ""},
        {"signatures with a fraction",
         SignaturesKind,
         -1,
         "1.1.2010",
         "",
         "2,5",
         "",
         "0",
         {"1.1.2010", "za prohlášení o pravosti podpisu", "", "75,00", "0,00", "75,00", "15,00", "90,00", "n"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation fresh;
        RecordingMessages recorded;
        TariffForm f;
        resetTariffForm(f);
        chooseTariffKind(f, c.kind);
        f.date = QString::fromUtf8(c.date);
        changeTariffDate(f);
        if (c.matter >= 0)
            chooseTariffItem(f, c.matter);
        f.value = QString::fromUtf8(c.value);
        f.input = QString::fromUtf8(c.input);
        f.correction = QString::fromUtf8(c.correction);
        if (c.expenses)
            f.expenses = QString::fromUtf8(c.expenses);
        f.note = "n";
        const AddResult r = addTariffRow(f, fresh, recorded);
        EXPECT_TRUE(recorded.isEmpty()) << recorded.lastText().toStdString();
        ASSERT_TRUE(r.added);
        EXPECT_EQ(r.row, 1);
        EXPECT_EQ(cellsOf(fresh.grid(Calculation::TariffFees), 1), c.cells);
        EXPECT_EQ(f.value, QString::fromUtf8(c.valueAfter));
    }
}

// The acts of § 11: the act writes the note, one of paragraph 2 halves the
// fee before the reduction for more persons, the note stays free text.
TEST_F(TariffFormTest, ActsOfSection11)
{
    const QString d3 = tariffTree().description(3);
    const QString half = QString::fromUtf8(" - polovina odměny (§ 11 odst. 2)");
    const QString appealText = QString::fromUtf8(
        "§ 11 odst. 2 písm. c) – odvolání proti rozhodnutí, pokud nejde o rozhodnutí ve věci samé, a vyjádření "
        "k takovému odvolání");
    struct Case {
        const char* name;
        const char* date;
        const char* act;   // "" none
        const char* typed; // the note typed after the choice; nullptr: as the act wrote it
        const char* persons;
        QString description;
        QString fee;
        QString note;
    };
    const Case cases[] = {
        {"no act, free text", "15.3.2026", "", "moje", "1", d3, amt("3 700,00"), "moje"},
        {"paragraph 1: the whole fee", "15.3.2026", "1d", nullptr, "1", d3, amt("3 700,00"),
         QString::fromUtf8("§ 11 odst. 1 písm. d) – písemné podání nebo návrh ve věci samé, výzva k plnění se "
                           "základním skutkovým a právním rozborem předcházející návrhu ve věci samé")},
        {"paragraph 2: one half", "15.3.2026", "2c", nullptr, "1", d3 + half, amt("1 850,00"), appealText},
        {"the note typed over stays, the half too", "15.3.2026", "2c", "odvolání proti usnesení o nákladech", "1",
         d3 + half, amt("1 850,00"), QString::fromUtf8("odvolání proti usnesení o nákladech")},
        {"half, then 80 % for the second person", "15.3.2026", "2c", nullptr, "2",
         d3 + half + QString::fromUtf8(" - společný úkon, počet zastoupených osob: 2 (§ 12 odst. 4)"), amt("3 330,00"),
         appealText},
        {"added in 2025, from its first day", "1.1.2025", "1o", nullptr, "1", d3, amt("3 700,00"),
         QString::fromUtf8("§ 11 odst. 1 písm. o) – stížnost proti rozhodnutí o vazbě")},
        {"before 2025: value 35 000, half of 2 500", "31.12.2024", "2h", nullptr, "1", d3 + half, amt("1 250,00"),
         QString::fromUtf8("§ 11 odst. 2 písm. h) – jednoduchá výzva k plnění")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation fresh;
        RecordingMessages recorded;
        TariffForm f;
        resetTariffForm(f);
        f.date = QString::fromUtf8(c.date);
        changeTariffDate(f);
        chooseTariffItem(f, 3);
        f.note = QStringLiteral("před výběrem");
        chooseLegalAct(f, QString::fromUtf8(c.act));
        if (c.typed)
            f.note = QString::fromUtf8(c.typed);
        f.persons = QString::fromUtf8(c.persons);
        const AddResult r = addTariffRow(f, fresh, recorded);
        ASSERT_TRUE(r.added) << recorded.lastText().toStdString();
        const CalcGrid& g = fresh.grid(Calculation::TariffFees);
        EXPECT_EQ(g.cell(1, tariffcol::Act), c.description);
        EXPECT_EQ(g.cell(1, tariffcol::Fee), c.fee);
        EXPECT_EQ(g.cell(1, tariffcol::Note), c.note);
    }
}

TEST_F(TariffFormTest, ActsOfSection11ByTheWordingOfTheDate)
{
    // Letter o) of paragraph 1 came on 1. 1. 2025: an earlier act is refused.
    choose(ActsKind, "31.12.2024", 3);
    chooseLegalAct(form, QStringLiteral("1o"));
    EXPECT_FALSE(add().added);
    EXPECT_EQ(messages.lastText(),
              QString::fromUtf8("Úkon podle § 11 odst. 1 písm. o) uvádí advokátní tarif až od 01.01.2025; pro "
                                "dřívější úkon jej nelze vybrat. Nic nebylo přidáno."));
    EXPECT_EQ(grid().dataRowCount(), 0);

    // Letter e) of paragraph 2 gained its exception on 1. 1. 2025; the note
    // names the wording of the date, and a wording that was not read (the
    // decree's own of 1996) says so.
    form.date = QStringLiteral("31.12.2024");
    chooseLegalAct(form, QStringLiteral("2e"));
    EXPECT_FALSE(form.note.contains(QString::fromUtf8("§ 268")));
    ASSERT_TRUE(add().added);
    EXPECT_TRUE(grid().rowSourceNote(1).isEmpty());
    form.date = QStringLiteral("31.8.2006");
    ASSERT_TRUE(add().added);
    EXPECT_TRUE(grid().rowSourceNote(2).contains(QString::fromUtf8("výčet úkonů právní služby § 11")));
    form.date = QStringLiteral("2.1.2025");
    chooseLegalAct(form, QStringLiteral("2e"));
    EXPECT_TRUE(form.note.contains(QString::fromUtf8("§ 268 odst. 1 písm. g) nebo h)")));
    ASSERT_TRUE(add().added);
    EXPECT_TRUE(grid().rowSourceNote(3).isEmpty());

    // The act chosen first, the date after: the note follows the wording of
    // the date, unless the user changed it.
    form.date.clear();
    chooseLegalAct(form, QStringLiteral("2e"));
    EXPECT_TRUE(form.note.contains(QString::fromUtf8("§ 268")));
    form.date = QStringLiteral("1.6.2020");
    changeTariffDate(form);
    EXPECT_TRUE(form.note.startsWith(QString::fromUtf8("§ 11 odst. 2 písm. e)")));
    EXPECT_FALSE(form.note.contains(QString::fromUtf8("§ 268")));
    form.note += QStringLiteral(" – návrh na výkon");
    const QString typed = form.note;
    form.date = QStringLiteral("1.6.2025");
    changeTariffDate(form);
    EXPECT_EQ(form.note, typed);
    chooseLegalAct(form, QStringLiteral("2e"));

    // Choosing none keeps the note and the whole fee; another kind drops the act.
    chooseLegalAct(form, QString());
    EXPECT_TRUE(form.note.contains(QString::fromUtf8("§ 268")));
    chooseLegalAct(form, QStringLiteral("2a"));
    chooseTariffKind(form, SignaturesKind);
    EXPECT_TRUE(form.act.isEmpty());
    EXPECT_FALSE(form.actVisible);
    chooseTariffKind(form, ActsKind);
    EXPECT_TRUE(form.actVisible);
}

TEST(LegalActs, EveryWordingListsParagraphOneWholeAndParagraphTwoHalf)
{
    for (const auto& row : legalActLists().rows()) {
        QStringList codes;
        for (const LegalAct& act : row.value) {
            SCOPED_TRACE(act.code);
            codes << QString::fromLatin1(act.code);
            // The code, the provision and the share say the same paragraph and letter.
            const QString code = QString::fromLatin1(act.code);
            EXPECT_EQ(QString::fromUtf8(act.provision),
                      QString::fromUtf8("§ 11 odst. %1 písm. %2)").arg(code.left(1), code.mid(1)));
            EXPECT_EQ(act.halfFee, code.startsWith(QLatin1Char('2')));
        }
        EXPECT_EQ(codes.removeDuplicates(), 0);
    }
    // 13 + 6 letters before 2006, then g), h), n) and o)
    QList<int> sizes;
    for (const auto& row : legalActLists().rows())
        sizes << row.value.size();
    EXPECT_EQ(sizes, (QList<int>{19, 20, 21, 21, 23}));
    EXPECT_EQ(legalActFirstDay(QStringLiteral("2g")), QDate(2006, 9, 1));
    EXPECT_EQ(legalActFirstDay(QStringLiteral("2h")), QDate(2013, 1, 1));
    EXPECT_EQ(legalActFirstDay(QStringLiteral("1n")), QDate(2025, 1, 1));
    EXPECT_FALSE(legalActFirstDay(QStringLiteral("1a")).isValid());
}

// The guardian's text was cut inside its provision; the row names it whole.
TEST_F(TariffFormTest, TheGuardiansRowEndsWithItsProvision)
{
    choose(ActsKind, "1.1.2010", 12);
    ASSERT_TRUE(add().added);
    EXPECT_TRUE(grid().cell(1, 2).endsWith(QString::fromUtf8("z jiných zdravotních důvodů … <B>(§9/5)</B>")));
    EXPECT_EQ(grid().cell(1, 3), "500,00");
}

TEST_F(TariffFormTest, RowsCountersAndTheVatTotalAfterTheFirstDeletion)
{
    choose(ActsKind, "1.1.2010", 3);
    ASSERT_EQ(add().row, 1);
    ASSERT_EQ(add().row, 2);
    EXPECT_EQ(grid().rowCounter(), 3);
    EXPECT_EQ(grid().sumText(6), "4800,00");
    EXPECT_EQ(grid().sumText(8), "5760,00");
    EXPECT_TRUE(grid().sumText(7).isEmpty()); // not a total before a deletion

    calc.setModified(false);
    EXPECT_TRUE(deleteTariffRow(calc, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(grid().rowCounter(), 2);
    EXPECT_EQ(grid().cell(1, 0), "1");
    EXPECT_EQ(grid().sumText(7), "480,00");
    EXPECT_TRUE(deleteTariffRow(calc, 1));
    EXPECT_FALSE(deleteTariffRow(calc, 1)); // nothing left
    EXPECT_EQ(grid().rowCounter(), 1);
    EXPECT_EQ(add().row, 1);
    EXPECT_EQ(grid().sumText(7), "480,00"); // stays a total until the reset
}

TEST_F(TariffFormTest, DisabledButtonDoesNothing)
{
    choose(ActsKind, "1.1.2010", 0);
    const AddResult r = add();
    EXPECT_TRUE(r.disabled);
    EXPECT_FALSE(calc.isModified());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
