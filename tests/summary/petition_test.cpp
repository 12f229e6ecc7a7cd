// The wording for the petition, from the statement's account of claims and
// payments: one clause per stretch of principal, the interest a payment paid
// never claimed again.
#include "matterfixture.h"
#include "shell/czech.h"
#include "summary/petition.h"

#include <gtest/gtest.h>

using namespace summary;
using namespace summary::testing;

namespace {

struct PetitionCase {
    const char* name;
    QList<ClaimCells> claims;
    QList<PaymentCells> payments;
    const char* expected; // with plain spaces
};

const char* const kDue = "Žalovaný je povinen zaplatit žalobci ";
const char* const kEnd = ", a to do tří dnů od právní moci rozsudku.";

QString sentence(const char* what)
{
    return QString::fromUtf8(kDue) + QString::fromUtf8(what) + QString::fromUtf8(kEnd);
}

Petition petitionOf(const Calculation& calc, bool withCosts = false)
{
    const InterestAccounts accounts = readInterestAccounts(calc, caseRates());
    PetitionOptions options;
    options.withCostsOfProceedings = withCosts;
    return composePetition(accounts, computeSummary(calc, accounts, true), options);
}

class PetitionWording : public ::testing::TestWithParam<PetitionCase> { };

TEST_P(PetitionWording, SaysWhatTheStatementLeavesOwed)
{
    const PetitionCase& c = GetParam();
    Calculation calc;
    for (const ClaimCells& claim : c.claims)
        addClaim(calc, claim);
    for (const PaymentCells& payment : c.payments)
        addPayment(calc, payment);
    const Petition p = petitionOf(calc);
    EXPECT_EQ(p.refusal, QString());
    EXPECT_EQ(plain(p.text), sentence(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetitionWording,
    ::testing::Values(
        // Principal first: every payment only lowers the principal, so the
        // interest of each stretch is still owed by the rate.
        PetitionCase{"TwoPaymentsPrincipalFirst",
                     {{"25000", "10.01.2025", "13.12.2026", "", "jistina"}},
                     {{"5000", "01.03.2025", "1"}, {"8000", "15.09.2025", "1"}},
                     "částku 12 000 Kč s úrokem z prodlení ve výši 12 % ročně z částky 25 000 Kč od 11. 1. 2025 do "
                     "1. 3. 2025, z částky 20 000 Kč od 2. 3. 2025 do 15. 9. 2025 a z částky 12 000 Kč od 16. 9. 2025 "
                     "do zaplacení"},
        // Interest first: each payment paid the interest up to its day, so
        // only the principal it left bears interest, from the next day.
        PetitionCase{"TwoPaymentsInterestFirst",
                     {{"25000", "10.01.2025", "13.12.2026"}},
                     {{"5000", "01.03.2025", "1"}, {"8000", "15.09.2025", "Nestanoveno"}},
                     "částku 13 739,63 Kč s úrokem z prodlení ve výši 12 % ročně z částky 13 739,63 Kč od 16. 9. 2025 "
                     "do zaplacení"},
        // A payment smaller than the interest: the principal stays, the
        // interest it did not cover is claimed as a sum.
        PetitionCase{"PaymentBelowTheInterest",
                     {{"25000", "10.01.2025", "13.12.2026"}},
                     {{"100", "01.03.2025", "1"}},
                     "částku 25 000 Kč s úrokem z prodlení ve výši 12 % ročně z částky 25 000 Kč od 2. 3. 2025 do "
                     "zaplacení a úrok z prodlení za dobu do 1. 3. 2025 ve výši 310,96 Kč"},
        PetitionCase{"ContractualRateAsTyped",
                     {{"10000,5", "31.12.2019", "31.12.2020", "8,5", "", "", "366", "850,04", "10 850,54"}},
                     {},
                     "částku 10 000,50 Kč s úrokem z prodlení ve výši 8,5 % ročně z částky 10 000,50 Kč od 1. 1. 2020 "
                     "do zaplacení"},
        PetitionCase{"ContractualDailyRate",
                     {{"1000", "01.05.2020", "31.05.2020", "0,05", "denní", "", "30", "15,00", "1 015,00"}},
                     {},
                     "částku 1 000 Kč s úrokem z prodlení ve výši 0,05 % denně z částky 1 000 Kč od 2. 5. 2020 do "
                     "zaplacení"},
        PetitionCase{
            "LateFeeInItsOwnWords",
            {{"10000", "10.01.2013", "15.03.2013", "0.0025", "", "", "65", "1 625,00", "11 625,00"}},
            {},
            "částku 10 000 Kč s poplatkem z prodlení ve výši 0,25 % denně z částky 10 000 Kč od 11. 1. 2013 do "
            "zaplacení, nejméně však 25 Kč za každý i započatý měsíc prodlení"},
        PetitionCase{"RecoveryCostsWhenTicked",
                     {{"25000", "10.01.2025", "13.12.2026", "", "", "1 200,00"}},
                     {},
                     "částku 25 000 Kč s úrokem z prodlení ve výši 12 % ročně z částky 25 000 Kč od 11. 1. 2025 do "
                     "zaplacení a náklady spojené s uplatněním pohledávky ve výši 1 200 Kč"},
        // Two claims of one rate share one list of clauses; a claim of
        // another rate gets its own.
        PetitionCase{"ClaimsGroupedByRate",
                     {{"1000", "10.01.2025", "13.12.2026"},
                      {"2000", "10.02.2025", "13.12.2026"},
                      {"500", "31.12.2019", "31.12.2020", "10", "", "", "366", "50,00", "550,00"}},
                     {},
                     "částku 3 500 Kč s úrokem z prodlení ve výši 12 % ročně z částky 1 000 Kč od 11. 1. 2025 do "
                     "zaplacení a z částky 2 000 Kč od 11. 2. 2025 do zaplacení a s úrokem z prodlení ve výši 10 % "
                     "ročně z částky 500 Kč od 1. 1. 2020 do zaplacení"},
        // Principal paid off first, the interest of its stretches still owed.
        PetitionCase{"PrincipalPaidInterestOwed",
                     {{"1000", "10.01.2025", "13.12.2026", "", "jistina"}},
                     {{"1000", "01.03.2025", "1"}},
                     "úrok z prodlení ve výši 12 % ročně z částky 1 000 Kč od 11. 1. 2025 do 1. 3. 2025"}),
    [](const ::testing::TestParamInfo<PetitionCase>& info) { return std::string(info.param.name); });

TEST(Petition, CostsOfProceedingsComeFromTheSummaryWhenAsked)
{
    Calculation calc;
    addClaim(calc, {"25000", "10.01.2025", "13.12.2026"});
    calc.grid(Calculation::CourtProceedings).addRow({"01.02.2025", "řízení", "1 000,00", ""});
    calc.grid(Calculation::FlatFees).addRow({"01.02.2025", "paušál", "5 000,00", "1 050,00", "6 050,00", ""});

    EXPECT_FALSE(plain(petitionOf(calc, false).text).contains(QString::fromUtf8("nákladů řízení")));
    const Petition p = petitionOf(calc, true);
    const QStringList paragraphs = plain(p.text).split(QLatin1Char('\n'));
    ASSERT_EQ(paragraphs.size(), 2) << p.text.toStdString();
    EXPECT_TRUE(
        paragraphs.at(0).startsWith(QString::fromUtf8("I. Žalovaný je povinen zaplatit žalobci částku 25 000 Kč")));
    EXPECT_EQ(paragraphs.at(1), QString::fromUtf8("II. Žalovaný je povinen zaplatit žalobci náhradu nákladů řízení ve "
                                                  "výši 7 050 Kč do tří dnů od právní moci rozsudku k rukám zástupce "
                                                  "žalobce."));
}

TEST(Petition, CostsAskedForButNoneAreSaidSo)
{
    Calculation calc;
    addClaim(calc, {"25000", "10.01.2025", "13.12.2026"});
    const Petition p = petitionOf(calc, true);
    EXPECT_FALSE(p.text.contains(QString::fromUtf8("nákladů řízení")));
    EXPECT_EQ(p.notices, QStringList{QString::fromUtf8("Kalkulace neobsahuje žádné náklady řízení.")});
}

TEST(Petition, RefusesWhatCannotBeClaimed)
{
    Calculation none;
    EXPECT_EQ(petitionOf(none).refusal,
              QString::fromUtf8("Návrh petitu nelze sestavit, nejsou zadány žádné pohledávky."));

    Calculation paid; // interest first, the payment covers principal and interest
    addClaim(paid, {"1000", "10.01.2025", "13.12.2026"});
    addPayment(paid, {"5000", "01.03.2025", "1"});
    EXPECT_EQ(petitionOf(paid).refusal,
              QString::fromUtf8("Podle výpočtu je vše uhrazeno, návrh petitu nelze sestavit."));

    Calculation broken; // a due date that is no date stops the statement
    addClaim(broken, {"1000", "xx", "13.12.2026"});
    addPayment(broken, {"100", "01.03.2025", "1"});
    const Petition p = petitionOf(broken);
    EXPECT_TRUE(p.text.isEmpty());
    EXPECT_TRUE(
        p.refusal.startsWith(QString::fromUtf8("Návrh petitu nelze sestavit, výpočet prodlení nebyl dokončen.")))
        << p.refusal.toStdString();
}

TEST(Petition, StatutoryRateOfAnOlderRegimeIsLeftToTheUser)
{
    Calculation calc; // the half-year regime: the rate changed with each half-year
    addClaim(calc, {"1000", "15.03.2008", "20.08.2009"});
    const Petition p = petitionOf(calc);
    EXPECT_TRUE(plain(p.text).contains(QString::fromUtf8("s úrokem z prodlení v zákonné výši z částky 1 000 Kč od "
                                                         "16. 3. 2008 do zaplacení")))
        << p.text.toStdString();
    ASSERT_EQ(p.notices.size(), 1);
    EXPECT_TRUE(p.notices.first().startsWith(QString::fromUtf8("Pohledávka č.1: sazba zákonného úroku")));
}

// The court's forms: no leading zeros, no-break spaces, the haléře only
// when the amount is not whole crowns.
TEST(CourtForms, DatesAndAmounts)
{
    const QChar nb(0x00A0);
    EXPECT_EQ(cz::formatCourtDate(QDate(2025, 1, 11)), QString("11.") + nb + "1." + nb + "2025");
    EXPECT_EQ(cz::formatCourtDate(QDate(2025, 12, 1)), QString("1.") + nb + "12." + nb + "2025");
    EXPECT_EQ(cz::formatCourtDate(QDate()), QString());
    const struct {
        double value;
        const char* text;
    } amounts[] = {{25000, "25 000"},  {25000.5, "25 000,50"},       {0.004, "0"},
                   {999.995, "1 000"}, {1234567.89, "1 234 567,89"}, {12, "12"},
                   {12.1, "12,10"}};
    for (const auto& a : amounts)
        EXPECT_EQ(plain(cz::formatCourtAmount(a.value)), QString::fromUtf8(a.text)) << a.value;
}

} // namespace
