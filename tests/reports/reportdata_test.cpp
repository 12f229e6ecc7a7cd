// The value providers, the flags and the omission rules of the two reports.
#include "reportfixture.h"
#include "reports/reportdata.h"
#include "reports/reports.h"
#include "shell/czech.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

TEST(ReportData, FieldsReadTheirColumnsAndFollowTheVatSetting)
{
    Calculation calc;
    fillEverySection(calc);
    const MainSource vat(calc, true, true);
    const MainSource noVat(calc, false, true);
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("ODM_DPH_OA_T"), 0), u("4 080,00"));
    EXPECT_EQ(noVat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("odm_dph_OA_T"), 0), u("3 400,00"));
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("text_OA_T"), 1),
              u("Sepis žaloby (§11 odst. 1 písm. d)"));
    // declared but never supplied, an unknown name, a record out of range
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("tarif_OA_T"), 0), QString());
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("nic"), 0), QString());
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_OA_Tarif"), QStringLiteral("id_OA_T"), 2), QString());
    EXPECT_EQ(vat.fieldValue(QStringLiteral("frxUDS_CN"), QStringLiteral("castka_dph_CN"), 0), u("969,60"));
    EXPECT_EQ(noVat.fieldValue(QStringLiteral("frxUDS_CN"), QStringLiteral("castka_dph_CN"), 0), u("808,00"));
    EXPECT_EQ(noVat.fieldValue(QStringLiteral("frxUDS_PJ"), QStringLiteral("castka_dph_PJ"), 0), u("214,00"));

    EXPECT_EQ(vat.variable(QStringLiteral("suma_OA_T")), cz::formatAmount(8160));
    EXPECT_EQ(noVat.variable(QStringLiteral("suma_OA_T")), cz::formatAmount(6800));
    EXPECT_EQ(vat.variable(QStringLiteral("celkem")), u("celkem s DPH"));
    EXPECT_EQ(noVat.variable(QStringLiteral("celkem")), u("celkem"));
    EXPECT_EQ(vat.variable(QStringLiteral("klient")), u("Klient: Žluťoučký kůň, s.r.o."));
}

TEST(ReportData, InterestVariablesCarryTheirCaptionsAndTheAccount)
{
    Calculation calc;
    fillInterest(calc);
    const InterestSource source(calc);
    EXPECT_EQ(source.variable(QStringLiteral("suma1")), u("Celk.dlužná částka: ") + cz::formatAmount(13658.75));
    EXPECT_EQ(source.variable(QStringLiteral("suma_urok")), u("Celková suma úroků: ") + cz::formatAmount(1158.25));
    EXPECT_EQ(source.variable(QStringLiteral("suma2")), u("Suma: ") + cz::formatAmount(5000));
    EXPECT_EQ(source.variable(QStringLiteral("suma_celk")), calc.statement);
    EXPECT_EQ(source.recordCount(QStringLiteral("frxUserDataSetUrokPohledavky")), 2);
    EXPECT_EQ(source.fieldValue(QStringLiteral("frxUserDataSetUrokPohledavky"), QStringLiteral("tarif"), 1), u("0,05"));
    EXPECT_EQ(source.fieldValue(QStringLiteral("frxUserDataSetUrokUhrady"), QStringLiteral("date"), 0),
              u("20.12.2012"));
}

TEST(ReportData, AFooterSumThatIsNoNumberPrintsAsItStands)
{
    CalcGrid grid(
        {QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")}, {1}, 0, CalcGrid::RowHeights::Fixed, {1}});
    grid.addRow({QStringLiteral("1234,5"), QStringLiteral("x")});
    EXPECT_EQ(footerSum(grid, 1), cz::formatAmount(1234.5));
    EXPECT_EQ(footerSum(grid, 2), QString()); // not a summed column: empty, no stop
}

struct TitleCase {
    QStringList dueDates;
    const char* title;
};

TEST(ReportData, InterestTitleFollowsTheLawOfTheClaims)
{
    const TitleCase cases[] = {
        {{u("15.06.2012"), u("31.12.2013")}, "Úrok z prodlení - obchodní zákoník"},
        {{u("15.06.2012"), u("01.01.2014")}, "Úrok z prodlení"},
        {{u("02.01.2014")}, "Úrok z prodlení"},
        {{u("neplatné")}, "Úrok z prodlení"},
    };
    for (const TitleCase& c : cases) {
        Calculation calc;
        for (const QString& due : c.dueDates)
            calc.claims().addRow({u("100"), due, u("31.12.2014")});
        EXPECT_EQ(interestTitle(calc.claims()), u(c.title)) << c.dueDates.join(u(",")).toStdString();
    }
}

// The omission rules: which sections print and on how many sheets, and that a
// ticked section with rows is never left out.
struct OmissionCase {
    const char* name;
    std::array<bool, Calculation::ReportItemCount> ticks;
    bool emptyCourtGrid;
    QStringList captions; // of the lists printed, in order
    int pages;
};

TEST(ReportData, SectionsAndPagesFollowTheTicksAndTheRows)
{
    const QStringList all{u("Odměna advokáta - tarifní"), u("Odměna advokáta - paušální"), u("Poplatky za řízení"),
                          u("Poplatky za úkony"),         u("Náhrada za promeškaný čas"),  u("Cestovní náhrady"),
                          u("Prokázané jízdné")};
    const OmissionCase cases[] = {
        {"all", {true, true, true, true, true, true, true}, false, all, 3},
        {"none", {false, false, false, false, false, false, false}, false, {}, 0},
        {"lost time alone",
         {false, false, true, false, false, false, false},
         false,
         {u("Náhrada za promeškaný čas")},
         1},
        {"court fees alone",
         {false, false, false, true, true, false, false},
         false,
         {u("Poplatky za řízení"), u("Poplatky za úkony")},
         1},
        {"ticked but empty", {false, false, false, true, false, false, false}, true, {}, 0},
        {"fees and fares",
         {true, false, false, false, false, false, true},
         false,
         {u("Odměna advokáta - tarifní"), u("Prokázané jízdné")},
         2},
    };
    for (const OmissionCase& c : cases) {
        Calculation calc;
        fillEverySection(calc);
        if (c.emptyCourtGrid)
            calc.grid(Calculation::CourtProceedings).clear();
        calc.reportChoices = c.ticks;
        const LaidOutReport r = mainReport(calc, true, true, QDate(2026, 12, 13));
        QStringList captions;
        for (const RecordTable& t : r.tables)
            captions << t.caption;
        EXPECT_EQ(captions, c.captions) << c.name;
        EXPECT_EQ(r.pages.size(), c.pages) << c.name;
        // the title with the client heads the first printed sheet
        if (!r.pages.isEmpty()) {
            bool titled = false;
            for (const Box& b : r.pages.first().boxes)
                titled = titled || b.text == u("Tisková sestava");
            EXPECT_TRUE(titled) << c.name;
        }
    }
}

TEST(ReportData, InterestReportWithoutClaimsAndPaymentsIsEmpty)
{
    Calculation calc;
    EXPECT_TRUE(interestReport(calc).isEmpty());
    calc.payments().addRow({u("100"), u("01.01.2020"), u("Nestanoveno")});
    EXPECT_FALSE(interestReport(calc).isEmpty());
}

} // namespace
