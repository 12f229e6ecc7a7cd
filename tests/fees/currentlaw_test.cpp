// The attorney-fee rows of the law after 2010, each at its first day and the
// day before.
#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/flatform.h"
#include "fees/tariffform.h"
#include "formtest_support.h"
#include "shell/czech.h"
#include "testsupport.h"

using testsupport::amt;

using namespace fees;

namespace {

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

// What a matter is valued at on a day, besides a fixed amount.
constexpr int kTyped = 0;    // the typed amount
constexpr int kNone = -1;    // nothing yet: added by a later amendment
constexpr int kEnded = -2;   // no longer covered: choosing it warns
constexpr int kNoValue = -3; // no value: the fee of the scale's lowest line

struct ValueCase {
    const char* rule;
    int position; // cbTreeOA
    const char* date;
    int value; // crowns, or one of the above
};

int valueOrNone(int position, const char* date)
{
    if (tariffMatterEnded(position, d(date)))
        return kEnded;
    const auto source = tariffValueSourceAt(position, d(date));
    if (!source)
        return kNone;
    switch (source->rule.kind) {
    case TariffValueKind::Typed:
        return kTyped;
    case TariffValueKind::NoValue:
        return kNoValue;
    case TariffValueKind::Fixed:
        break;
    }
    return source->rule.value;
}

// Every dated tariff value at both sides of each of its change days: the
// amendment of 2013 (486/2012), the one of 2014 (390/2013, part five of the
// civil procedure code), the one of 2025 (258/2024) and the finding 4/2026.
TEST(FeesCurrentLaw, TariffValuesAtBothSidesOfEachChange)
{
    const ValueCase cases[] = {
        {"§ 9(1)", 36, "31.12.2012", 5000},
        {"§ 9(1)", 36, "01.01.2013", 10000},
        {"§ 9(1)", 36, "31.12.2024", 10000},
        {"§ 9(1)", 36, "01.01.2025", 30000},
        {"§ 9(2)", 7, "31.12.2012", 1000},
        {"§ 9(2)", 7, "01.01.2013", 5000},
        {"§ 9(2)", 7, "31.12.2024", 5000},
        {"§ 9(2)", 7, "01.01.2025", 10000},
        {"social security", 31, "31.12.2012", 1000},
        {"social security", 31, "01.01.2013", 5000},
        {"social security", 31, "31.12.2024", 5000},
        {"§ 10b(1)", 31, "01.01.2025", 18000},
        {"complaint, child", 34, "31.12.2012", 1000},
        {"complaint, child", 34, "01.01.2013", 5000},
        {"complaint, child", 34, "31.12.2024", 5000},
        {"§ 9(2) matters: 5.1 ends", 34, "01.01.2025", kEnded},
        {"§ 9(6) 2nd: 5.3", 66, "31.12.2024", kNone},
        {"§ 9(6) 2nd: 5.3", 66, "01.01.2025", 30000},
        {"§ 9(6) with § 9(2): 5.4", 67, "31.12.2024", kNone},
        {"§ 9(6) with § 9(2): 5.4", 67, "01.01.2025", 10000},
        {"§ 9(3)", 3, "31.12.2012", 25000},
        {"§ 9(3)", 8, "01.01.2013", 35000},
        {"§ 9(3)", 14, "31.12.2024", 35000},
        {"§ 9(3)", 11, "01.01.2025", 65000},
        {"§ 9(4)(a)", 4, "31.12.2012", 50000},
        {"§ 9(4)(a)", 15, "31.12.2024", 50000},
        {"§ 9a(1)(a)", 4, "01.01.2025", 0},
        {"§ 9a(1)(a)", 15, "15.03.2026", 0},
        {"admin. court", 32, "31.12.2012", 25000},
        {"§ 9(4)(d)", 32, "01.01.2013", 50000},
        {"§ 9(4)(d)", 32, "31.12.2024", 50000},
        {"§ 9(5)", 32, "01.01.2025", 88000},
        {"complaint", 35, "31.12.2012", 25000},
        {"§ 9(4)(e)", 35, "01.01.2013", 50000},
        {"§ 9(4)(e)", 35, "31.12.2024", 50000},
        {"§ 9(6)", 35, "01.01.2025", 128000},
        {"guardian before § 9(5)", 12, "31.08.2006", kNoValue},
        {"§ 9(5) guardian", 12, "01.09.2006", 500},
        {"§ 9(5) guardian", 12, "31.12.2012", 500},
        {"§ 9(5) guardian", 12, "01.01.2013", 1000},
        {"§ 10(1) admin.", 30, "31.08.2006", 1000},
        {"§ 10(1) admin. (276/2006)", 30, "01.09.2006", 5000},
        {"§ 10(1) admin.", 30, "31.12.2024", 5000},
        {"§ 10b(1)", 30, "01.01.2025", 18000},
        {"§ 10(2) closed", 18, "31.12.2024", 500},
        {"§ 10(1) closed", 18, "01.01.2025", 1000},
        {"§ 10(3)(a)", 19, "31.12.2012", 1000},
        {"§ 10(3)(a)", 19, "01.01.2013", 5000},
        {"§ 10(3)(a)", 19, "31.12.2024", 5000},
        {"§ 10(2)(a)", 19, "01.01.2025", 10000},
        {"§ 10(3)(b)", 20, "31.12.2024", 10000},
        {"§ 10(2)(b)", 20, "01.01.2025", 40000},
        {"§ 10(3)(c)", 21, "31.12.2024", 30000},
        {"§ 10(2)(c)", 21, "01.01.2025", 75000},
        {"§ 10(3)(d)", 22, "31.12.2024", 50000},
        {"§ 10(2)(d)", 22, "01.01.2025", 113000},
        // the injured party: the old rule until 2024, by the penalty from 2025
        {"§ 10(5) civil branch", 5, "31.12.2024", kTyped},
        {"§ 10(5) civil branch", 5, "01.01.2025", kEnded},
        {"§ 10(5)", 23, "31.12.2024", kTyped},
        {"§ 10(5)", 23, "01.01.2025", kEnded},
        {"§ 10(5) with (2)(a)", 57, "31.12.2024", kNone},
        {"§ 10(5) with (2)(a)", 57, "01.01.2025", kTyped},
        {"§ 10(5) with (2)(d)", 60, "01.01.2025", kTyped},
        {"§ 10(5) harm, (2)(a)", 62, "31.12.2024", kNone},
        {"§ 10(5) harm, (2)(d)", 65, "01.01.2025", kTyped},
        {"juvenile (a)", 25, "31.12.2012", 1000},
        {"juvenile (a)", 25, "01.01.2013", 5000},
        {"§ 10a (a)", 25, "01.01.2025", 10000},
        {"juvenile (b)", 26, "31.12.2024", 10000},
        {"§ 10a (b)", 26, "01.01.2025", 40000},
        {"§ 10a (c)", 27, "01.01.2025", 75000},
        {"juvenile (d)", 28, "31.12.2024", 50000},
        {"§ 10a (d)", 28, "01.01.2025", 113000},
        // the matters added since 2006
        {"§ 9a(1)(b, c)", 37, "31.12.2024", -1},
        {"§ 9a(1)(b, c)", 37, "01.01.2025", 0},
        {"§ 9a(3)", 38, "01.01.2025", 0},
        {"§ 9a(1)(d)", 39, "01.01.2025", 0},
        {"§ 9a(2)(a)", 40, "01.01.2025", 0},
        {"§ 9a(2)(b)", 41, "31.12.2024", -1},
        {"§ 9a(2)(b)", 41, "01.01.2025", 30000},
        {"§ 9(4)(b) 2013", 42, "31.12.2012", -1},
        {"§ 9(4)(b) 2013", 42, "01.01.2013", 50000},
        {"§ 9(4)(a)", 42, "01.01.2025", 113000},
        {"§ 9(4)(c) 2013", 43, "31.12.2024", 50000},
        {"§ 9(4)(b)", 43, "01.01.2025", 113000},
        {"§ 9(3)(f)", 44, "31.12.2024", -1},
        {"§ 9(3)(f)", 44, "01.01.2025", 65000},
        {"adult maintenance", 45, "01.01.2025", 10000},
        {"§ 9(7) liquidation", 46, "15.03.2026", 5000},
        {"§ 9(7)", 47, "31.12.2024", -1},
        {"§ 9(7)", 47, "01.01.2025", 5000},
        {"§ 9(7)", 47, "14.01.2026", 5000},
        {"4/2026: § 9(2)", 47, "15.01.2026", 10000},
        {"§ 10b(2)(a)", 48, "01.01.2025", 10000},
        {"§ 10b(2)(b)", 49, "01.01.2025", 40000},
        {"§ 10b(2)(c)", 50, "31.12.2024", -1},
        {"§ 10b(2)(c)", 50, "01.01.2025", 75000},
        {"§ 10b(4)(a)", 51, "01.01.2025", 0},
        {"§ 10b(4)(b)", 52, "01.01.2025", 75000},
        {"§ 10b(5)(a)", 53, "01.01.2025", 0},
        {"§ 10b(5)(b)", 54, "01.01.2025", 113000},
        {"part five", 55, "31.12.2013", -1},
        {"part five", 55, "01.01.2014", 50000},
        {"part five", 55, "31.12.2024", 50000},
        {"§ 9(5) part five", 55, "01.01.2025", 88000},
        {"before 2006", 36, "31.08.2006", 1000},
        {"unchanged item", 13, "01.01.2025", kNone}, // a category
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(valueOrNone(c.position, c.date), c.value) << c.rule << " " << c.date;
}

TEST(FeesCurrentLaw, TypedTariffValuesKeepTheirLimits)
{
    const TariffValueRule capped = tariffValueSourceAt(4, d("01.01.2025"))->rule;
    EXPECT_EQ(typedTariffValue(capped, 120000), 120000);
    EXPECT_EQ(typedTariffValue(capped, 500000), 500000);
    EXPECT_EQ(typedTariffValue(capped, 500001), 500000); // § 9a(1): at most 500 000
    const TariffValueRule betweenBusinesses = tariffValueSourceAt(38, d("01.01.2025"))->rule;
    EXPECT_EQ(typedTariffValue(betweenBusinesses, 2000000), 2000000); // § 9a(3): no cap
    const TariffValueRule damages =
        tariffValueSourceAt(positionOfCode(tariffTree(), QStringLiteral("1.1.4")), d("31.12.2024"))->rule;
    EXPECT_EQ(typedTariffValue(damages, 3000), 10000);
}

// Every dated row of the tariff names its law and carries a mark, and every
// matter added since 2006 has a dated value.
TEST(FeesCurrentLaw, EveryTariffRowNamesItsLawAndMark)
{
    QList<int> dated;
    for (const TariffValueChange* c : tariffValueChanges()) {
        dated += tariffPositionsOf(*c);
        for (const auto& row : c->values.rows()) {
            EXPECT_TRUE(row.law && *row.law) << c->provision;
            EXPECT_TRUE(row.mark && *row.mark) << c->provision;
        }
    }
    for (int p = 0; p < tariffTree().size(); ++p)
        if (tariffMatterAt(p)->addedLater()) {
            EXPECT_TRUE(dated.contains(p)) << p;
        }
    for (const LawTable& t : lawTables())
        for (const LawTableRow& r : t.rows)
            if (r.from.isValid() && r.from >= QDate(2013, 1, 1)) {
                EXPECT_FALSE(r.law.isEmpty() || r.mark.isEmpty()) << t.rule.toStdString();
            }
}

struct DatedCase {
    const char* name;
    const DatedRule<int>& rule;
    const char* date;
    int value;
};

TEST(FeesCurrentLaw, VatAndTheSmallSumsAtTheirBoundaries)
{
    const DatedCase cases[] = {
        {"VAT", vatPercents(), "31.12.2012", 20},
        {"VAT", vatPercents(), "01.01.2013", 21},
        {"VAT", vatPercents(), "13.12.2026", 21},
        {"§ 13(4)", cashExpensesPerAct(), "31.12.2024", 300},
        {"§ 13(4)", cashExpensesPerAct(), "01.01.2025", 450},
        {"§ 14(3)", lostTimePerHalfHour(), "31.12.2024", 100},
        {"§ 14(3)", lostTimePerHalfHour(), "01.01.2025", 150},
        {"§ 6(2)", propertyMinimumFee(), "31.12.2024", 1000},
        {"§ 6(2)", propertyMinimumFee(), "01.01.2025", 10000},
        {"§ 6(3)", feePerSignature(), "31.12.2024", 30},
        {"§ 6(3)", feePerSignature(), "01.01.2025", 70},
    };
    for (const DatedCase& c : cases)
        EXPECT_EQ(c.rule.valueAt(d(c.date), -1), c.value) << c.name << " " << c.date;
    EXPECT_EQ(defaultCashExpensesText(), QStringLiteral("300"));
}

// Annulled on the day the finding 443/2021 Sb. was promulgated, 8 December
// 2021 (not 1 January 2022, as the program once had it).
TEST(FeesCurrentLaw, TheAnnulledGuardianItemWarnsAndAddsNothingFromTheFindingsDay)
{
    for (const char* date : {"07.12.2021", "08.12.2021"}) {
        const bool annulled = QString::fromLatin1(date).startsWith(QLatin1String("08"));
        Calculation calc;
        RecordingMessages messages;
        TariffForm f;
        resetTariffForm(f);
        chooseTariffItem(f, positionOfCode(tariffTree(), QString::fromUtf8(kAnnulledGuardianCode)));
        f.date = QString::fromLatin1(date);
        const AddResult r = addTariffRow(f, calc, messages);
        EXPECT_EQ(r.added, !annulled) << date;
        EXPECT_EQ(messages.isEmpty(), !annulled) << date;
        if (annulled) {
            EXPECT_EQ(messages.lastText(), tariffMatterEndWarning(positionOfCode(tariffTree(), kAnnulledGuardianCode)));
        }
    }
}

TEST(FeesCurrentLaw, A2026ActOfUndeterminedValueCarriesTheCurrentValueAndVat)
{
    Calculation calc;
    RecordingMessages messages;
    TariffForm f;
    resetTariffForm(f);
    chooseTariffItem(f, 36);
    f.date = QStringLiteral("1.6.2026");
    ASSERT_TRUE(changeTariffDate(f));
    EXPECT_EQ(f.expenses, QStringLiteral("450"));
    ASSERT_TRUE(addTariffRow(f, calc, messages).added);
    // 30 000 lies on the line over 10 000: 1 500 + 40 × 20 started thousands = 2 300.
    const QStringList cells = cellsOf(calc.grid(Calculation::TariffFees), 1);
    EXPECT_EQ(cells.mid(2, 6),
              (QStringList{amt("30 000,00"), amt("2 300,00"), "450,00", amt("2 750,00"), "577,50", amt("3 327,50")}));
}

TEST(FeesCurrentLaw, TheFlatFeeAfterTheDecreeWasAnnulledIsAddedWithAWarning)
{
    for (const char* date : {"06.05.2013", "07.05.2013"}) {
        const bool annulled = QString::fromLatin1(date).startsWith(QLatin1String("07"));
        Calculation calc;
        RecordingMessages messages;
        FlatForm f;
        resetFlatForm(f);
        chooseFlatItem(f, 2);
        f.date = QString::fromLatin1(date);
        EXPECT_TRUE(addFlatRow(f, calc, messages).added) << date;
        EXPECT_EQ(messages.isEmpty(), !annulled) << date;
        if (annulled) {
            EXPECT_EQ(messages.lastText(), flatDecreeAnnulledWarning());
        }
    }
}

} // namespace


// § 12(4): before 2025 the fee for each of several persons fell by 20 %; from
// 2025 by 20 % for the second, 40 % for the third, 60 % for the fourth and
// 80 % for the fifth and each further person.
TEST(FeesCurrentLaw, OneActForSeveralPersons)
{
    struct Case {
        int persons;
        const char* date;
        int percent;
    };
    const Case cases[] = {
        {1, "31.12.2024", 100}, {2, "31.12.2024", 160}, {3, "31.12.2024", 240}, {5, "31.12.2024", 400},
        {1, "01.01.2025", 100}, {2, "01.01.2025", 180}, {3, "01.01.2025", 240}, {4, "01.01.2025", 280},
        {5, "01.01.2025", 300}, {7, "01.01.2025", 340},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jointActPercent(c.persons, d(c.date)), c.percent) << c.persons << " " << c.date;

    // Position 36: 1 500 per act from 10 000 (2024), 2 300 from 30 000 (2025).
    struct FeeCase {
        TariffAdd add;
        QString fee;
        bool noted; // the wording before 2006 was not read
    };
    const FeeCase fees[] = {
        {{ActsKind, "31.12.2024", 36, "", "3"}, amt("3 600,00"), false},
        {{ActsKind, "01.01.2025", 36, "", "3"}, amt("5 520,00"), false},
        {{ActsKind, "01.01.2025", 36, "", "2", SmallClaimCivil, "50"}, amt("2 070,00"), false},
        {{ActsKind, "01.01.2025", 36, "", ""}, amt("2 300,00"), false},  // empty: one person
        {{ActsKind, "31.12.2012", 36, "", "2"}, amt("1 600,00"), false}, // 5 000: 1 000 per act
        {{ActsKind, "31.08.2006", 36, "", "2"}, "800,00", true},         // the wording of 1996 was not read
    };
    for (const FeeCase& c : fees) {
        SCOPED_TRACE(std::string(c.add.date) + " " + c.add.persons);
        const AddedRow r = addTariff(c.add);
        ASSERT_TRUE(r.added) << r.messages.join(' ').toStdString();
        EXPECT_EQ(r.cells.at(3), c.fee);
        EXPECT_EQ(r.cells.at(1).contains(QString::fromUtf8("počet zastoupených osob")),
                  QString(c.add.persons).toInt() > 1);
        EXPECT_EQ(!r.sourceNote.isEmpty(), c.noted) << r.sourceNote.toStdString();
    }
    for (const char* persons : {"0", "1,5", "x"}) {
        const AddedRow r = addTariff({ActsKind, "01.01.2025", 36, "", persons});
        EXPECT_FALSE(r.added) << persons;
        EXPECT_EQ(r.messages, QStringList{QString::fromUtf8("Počet zastoupených osob musí být celé číslo od 1.")});
    }
}

// § 14b: per act up to the motion, by the tariff value of a money claim up to
// 50 000 Kč; in enforcement one rate per act; 100 Kč of cash expenses each.
TEST(FeesCurrentLaw, SmallMoneyClaims)
{
    struct Case {
        const char* date;
        const char* amount;
        int stage;
        QString fee;
    };
    const Case cases[] = {
        {"01.07.2014", "10000", SmallClaimCivil, "200,00"},
        {"01.07.2014", "10001", SmallClaimCivil, "300,00"},
        {"01.07.2014", "30000", SmallClaimCivil, "300,00"},
        {"01.07.2014", "30001", SmallClaimCivil, "500,00"},
        {"31.12.2024", "50000", SmallClaimCivil, "500,00"},
        {"01.01.2025", "10000", SmallClaimCivil, "300,00"},
        {"01.01.2025", "20000", SmallClaimCivil, "400,00"},
        {"15.03.2026", "50000", SmallClaimCivil, "700,00"},
        {"31.12.2024", "8000", SmallClaimEnforcement, "100,00"},
        {"01.01.2025", "8000", SmallClaimEnforcement, "150,00"},
        {"15.03.2026", "120", SmallClaimCivil, "120,00"}, // never more than the tariff value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.amount);
        const AddedRow r = addTariff({SmallClaimsKind, c.date, -1, c.amount, "1", c.stage});
        ASSERT_TRUE(r.added) << r.messages.join(' ').toStdString();
        EXPECT_EQ(r.expensesProposed, QStringLiteral("100"));
        EXPECT_EQ(r.cells.at(3), c.fee);
        EXPECT_EQ(r.cells.at(4), QStringLiteral("100,00"));
        EXPECT_TRUE(r.cells.at(1).startsWith(QString::fromUtf8("§ 14b – bagatelní pohledávky - ")));
        EXPECT_TRUE(r.sourceNote.isEmpty());
    }
    const AddedRow early = addTariff({SmallClaimsKind, "30.06.2014", -1, "1000"});
    EXPECT_FALSE(early.added);
    EXPECT_TRUE(early.messages.value(0).contains(QString::fromUtf8("od 1. 7. 2014")));
    const AddedRow over = addTariff({SmallClaimsKind, "15.03.2026", -1, "50001"});
    EXPECT_FALSE(over.added);
    EXPECT_TRUE(over.messages.value(0).contains(QString::fromUtf8("do 50 000 Kč")));
    const AddedRow empty = addTariff({SmallClaimsKind, "15.03.2026", -1, ""});
    EXPECT_EQ(empty.messages, QStringList{QString::fromUtf8("Zadejte částku.")});
    // Two persons in 2025: 700 + 80 % of 700.
    EXPECT_EQ(addTariff({SmallClaimsKind, "15.03.2026", -1, "40000", "2"}).cells.value(3), amt("1 260,00"));
}

// The figures of the issue of 2026: an act of 15 March 2026.
TEST(FeesCurrentLaw, ActsOf2026InTheAdministrativeCourtTheConstitutionalCourtAndCriminalDefence)
{
    struct Case {
        int matter;
        QString value;
        QString fee;
    };
    const Case cases[] = {
        {32, amt("88 000,00"), amt("4 620,00")},  {35, amt("128 000,00"), amt("6 220,00")},
        {18, amt("1 000,00"), "500,00"},          {19, amt("10 000,00"), amt("1 500,00")},
        {20, amt("40 000,00"), amt("2 700,00")},  {21, amt("75 000,00"), amt("4 100,00")},
        {22, amt("113 000,00"), amt("5 620,00")}, {28, amt("113 000,00"), amt("5 620,00")},
    };
    for (const Case& c : cases) {
        const AddedRow r = addTariff({ActsKind, "15.03.2026", c.matter});
        ASSERT_TRUE(r.added) << c.matter;
        EXPECT_EQ(r.cells.mid(2, 2), (QStringList{c.value, c.fee})) << c.matter;
        EXPECT_TRUE(r.sourceNote.isEmpty()) << c.matter;
    }
}

TEST(FeesCurrentLaw, TheDateDecidesWhetherAMatterTakesTheAmount)
{
    // Personality rights with non-pecuniary damages: 50 000 until 2024, the
    // amount claimed (at most 500 000) from 2025.
    TariffForm f;
    resetTariffForm(f);
    chooseTariffItem(f, 15);
    EXPECT_FALSE(f.valueEnabled);
    f.date = QStringLiteral("01.01.2025");
    changeTariffDate(f);
    EXPECT_TRUE(f.valueEnabled);
    f.date = QStringLiteral("31.12.2024");
    changeTariffDate(f);
    EXPECT_FALSE(f.valueEnabled);

    EXPECT_EQ(addTariff({ActsKind, "01.01.2025", 15}).messages, QStringList{QString::fromUtf8("Zadejte částku.")});
    const AddedRow capped = addTariff({ActsKind, "01.01.2025", 15, "800000"});
    EXPECT_EQ(capped.cells.mid(2, 2), (QStringList{amt("500 000,00"), amt("10 300,00")}));
    EXPECT_EQ(addTariff({ActsKind, "31.12.2024", 15, ""}).cells.value(2), amt("50 000,00"));
}

TEST(FeesCurrentLaw, AnAddedMatterBeforeItsFirstDayAndAnUnverifiedRow)
{
    const AddedRow early = addTariff({ActsKind, "31.12.2024", 48});
    EXPECT_FALSE(early.added);
    EXPECT_EQ(early.messages, QStringList{tariffMatterNotYetWarning(48)});
    EXPECT_TRUE(early.messages.value(0).contains(QString::fromUtf8("od 01.01.2025")));

    // One act for two persons before 2006 rests on § 12(4) of 1996, whose
    // text was not read; the juvenile row of 2013 rests on § 10a as 618/2004
    // worded it, which was.
    const AddedRow persons = addTariff({ActsKind, "31.08.2006", 36, "", "2"});
    ASSERT_TRUE(persons.added);
    EXPECT_TRUE(persons.sourceNote.startsWith(QString::fromUtf8("Částka vychází z údaje, který nebyl ověřen")));
    EXPECT_TRUE(addTariff({ActsKind, "01.01.2013", 25}).sourceNote.isEmpty());
}
