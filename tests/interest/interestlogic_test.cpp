/*
 * Tests the interest form's logic against the small fixture rate table: claims and payments typed
 * into an InterestForm, the order of the checks that refuse them, the cells they leave in the
 * claims and payments grids, the claim-number list, deletion with renumbering, and statement runs.
 * One fixture holds a Calculation, the recorded messages, the rates and a shared form. Claims are
 * typed through a fresh form on each call, while payments go through the shared form, whose claim
 * list a test must fill before it can target a claim number. Expected cells and messages are
 * compared as exact text.
 */
#include "interestfixture.h"

#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/statement.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace interest;
using interest::testing::fixtureRates;
using testsupport::amt;

namespace {

using testsupport::u;

// calc, messages, rates and form live for one test, so rows and the row counter build up across
// the calls within it.
class InterestLogic : public ::testing::Test {
protected:
    // A claim typed in as a user would: the type chosen first (which sets the
    // rate field), then the other fields.
    InterestForm claimForm(int type, const char* amount, const char* due, const char* end, const char* rate = "")
    {
        InterestForm f;
        chooseClaimKind(f, type);
        f.amountText = u(amount);
        f.dueDateText = u(due);
        f.endDateText = u(end);
        // The rate is typed only when the chosen kind leaves the field editable; otherwise the
        // text that chooseClaimKind set stays.
        if (f.rateEditable)
            f.rateText = u(rate);
        return f;
    }

    // Does not touch the shared form, so claim entry never changes the payment list that
    // addPayment relies on.
    AddOutcome addClaim(int type, const char* amount, const char* due, const char* end, const char* rate = "")
    {
        InterestForm f = claimForm(type, amount, due, end, rate);
        return interest::addClaim(f, calc, messages, rates);
    }

    AddOutcome addPayment(const char* amount, const char* date, const char* target)
    {
        form.paymentAmountText = u(amount);
        form.paymentDateText = u(date);
        // The target is found by its text in the shared form's list. An unknown text such as "7"
        // with no claims gives -1, and this exercises the "no claim chosen" refusal.
        choosePaymentClaim(form, int(form.claimNumbers.indexOf(u(target))));
        return interest::addPayment(form, calc, messages);
    }

    // mid(1) drops the row-number column, so claimCells index n is grid column n + 1.
    QStringList claimCells(int row) const { return calc.grid(Calculation::Claims).rowCells(row).mid(1); }

    Calculation calc;
    RecordingMessages messages;
    // Not const: a test may swap in an empty RateTable to make statutory lookups fail.
    RateTable rates = fixtureRates();
    InterestForm form;
};

TEST_F(InterestLogic, ChoosingATypeSetsTheRateField)
{
    struct Case {
        int type;
        const char* rate;
        bool enabled;
    } cases[] = {{0, "", true}, {1, "", false}, {2, "0.0025", false}, {3, "", true}, {4, "", false}, {5, "", false}};
    for (const Case& c : cases) {
        InterestForm f;
        f.rateText = QStringLiteral("12");
        f.rateEditable = !c.enabled;
        chooseClaimKind(f, c.type);
        EXPECT_EQ(f.rateText, u(c.rate)) << c.type;
        EXPECT_EQ(f.rateEditable, c.enabled) << c.type;
    }
    EXPECT_EQ(calculationTypeItems().size(), 6);
    EXPECT_EQ(calculationTypeItems().at(4), u("zákonný úrok z prodlení - na jistinu"));
    EXPECT_EQ(calculationTypeItems().at(5), u("výživné pro dítě"));
}

TEST_F(InterestLogic, AStoredRowTellsItsType)
{
    for (int type = 0; type < ClaimKindCount; ++type) {
        ASSERT_TRUE(addClaim(type, "1000", "01.01.2020", "01.02.2020", type == 3 ? "0,05" : "10").added);
        const CalcGrid& claims = calc.claims();
        // The kind is read back from the stored row alone, from column 5 (rate) and column 9. Kind
        // 3 is given "0,05" so that its rate reads as a daily one.
        EXPECT_EQ(claimKindOf(claims.cell(type + 1, 5), claims.cell(type + 1, 9)), type);
    }
}

TEST_F(InterestLogic, AddingAClaimChecksItsInputsInOrder)
{
    struct Case {
        const char* name;
        int type;
        const char* due;
        const char* end;
        const char* rate;
        // The exact text of the single message expected.
        const char* message;
        // The field the outcome asks the view to clear and focus; only an unreadable due date asks
        // for one.
        FocusField focus;
    } cases[] = {
        {"no type", -1, "", "", "", "Vyberte typ výpočtu.", FocusField::None},
        {"no due date", 0, "", "", "", "Zadejte datum splatnosti.", FocusField::None},
        {"no end date", 0, "01.01.2020", "", "", "Zadejte datum, ke kterému se má úrok počítat", FocusField::None},
        {"no rate, annual", 0, "01.01.2020", "01.02.2020", "", "Zadejte sazbu úroku.", FocusField::None},
        {"no rate, daily", 3, "01.01.2020", "01.02.2020", "", "Zadejte sazbu úroku.", FocusField::None},
        {"end before due", 1, "01.02.2020", "01.01.2020", "",
         "Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá.", FocusField::None},
        {"invalid end with a valid due compares first", 1, "01.02.2020", "31.02.2020", "",
         "Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá.", FocusField::None},
        {"invalid due", 1, "xx", "01.01.2020", "", "Chybně zadané datum.", FocusField::DueDate},
        {"both invalid: the due date goes first", 1, "xx", "yy", "", "Chybně zadané datum.", FocusField::DueDate},
        {"date value 0 counts as no date", 1, "30.12.1899", "01.01.2020", "", "Chybně zadané datum.",
         FocusField::DueDate},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Cleared before each case so that the check at the end proves the refusal itself set the
        // modified flag.
        calc.setModified(false);
        InterestForm f = claimForm(c.type, "1000", c.due, c.end, c.rate);
        const AddOutcome o = interest::addClaim(f, calc, messages, rates);
        EXPECT_FALSE(o.added) << c.name;
        ASSERT_EQ(messages.entries().size(), 1) << c.name;
        EXPECT_EQ(messages.lastText(), u(c.message)) << c.name;
        EXPECT_EQ(messages.entries().at(0).caption, u("Upozornění")) << c.name;
        // 48 is the kind that every validation refusal carries, together with its warning caption.
        EXPECT_EQ(messages.entries().at(0).kind, 48) << c.name;
        EXPECT_EQ(o.clearAndFocus, c.focus) << c.name;
        // When the outcome names the due field, the form's own due text has already been emptied.
        if (c.focus == FocusField::DueDate) {
            EXPECT_TRUE(f.dueDateText.isEmpty()) << c.name;
        }
        EXPECT_TRUE(calc.isModified()) << c.name << ": a refused input marks the calculation too";
    }
    EXPECT_EQ(calc.claims().dataRowCount(), 0);

    // A typed due date before 1900 (once before the picker's zero) is no date.
    messages.clear();
    // The end date is typed in the short form without leading zeros, so only the due date's year
    // is refused.
    InterestForm f = claimForm(1, "1000", "01.01.1800", "1.1.2010");
    const AddOutcome o = interest::addClaim(f, calc, messages, rates);
    EXPECT_EQ(messages.texts(), QStringList{u("Chybně zadané datum.")});
    EXPECT_EQ(o.clearAndFocus, FocusField::DueDate);
    EXPECT_TRUE(f.dueDateText.isEmpty());
}

TEST_F(InterestLogic, ConversionErrorsAddNothing)
{
    struct Case {
        int type;
        const char* amount;
        const char* rate;
        const char* message;
    } cases[] = {
        {0, "abc", "10", "„abc“ není číslo."},
        {0, "1000", "10 %", "„10 %“ není číslo."},
        {3, "1000", "0.05", "„0.05“ není číslo."},
        {1, "1.000", "", "„1.000“ není číslo."},
    };
    for (const Case& c : cases) {
        messages.clear();
        const AddOutcome o = addClaim(c.type, c.amount, "01.01.2020", "01.02.2020", c.rate);
        EXPECT_FALSE(o.added);
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.lastText(), u(c.message));
        // Conversion failures carry the error kind, unlike the warning kind 48 of validation
        // refusals.
        EXPECT_EQ(messages.entries().at(0).kind, msg::code(msg::Kind::Error));
    }
    // A statutory claim whose rate lookup fails.
    messages.clear();
    // An empty table has no records, so a statutory claim cannot find a rate, and the add is
    // refused with its own message.
    rates = RateTable();
    EXPECT_FALSE(addClaim(1, "1000", "01.01.2020", "01.02.2020").added);
    EXPECT_EQ(messages.texts(), QStringList{u("Chybí datum.")});
    EXPECT_EQ(calc.claims().dataRowCount(), 0);
    // A refused add takes no row number: the counter stays at 1, the next number to hand out.
    EXPECT_EQ(calc.claims().rowCounter(), 1);
}

TEST_F(InterestLogic, AddedClaimRowsHoldTheirCells)
{
    // The amount is typed with a space separator and decimals but is stored as "10000"; the last
    // cell repeats the rate.
    InterestForm f = claimForm(0, "10 000,00", "31.12.2019", "31.12.2020", "10");
    f.claimNote = u("faktura 12/2019");
    AddOutcome o = interest::addClaim(f, calc, messages, rates);
    ASSERT_TRUE(o.added);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(claimCells(1),
              (QStringList{u("10000"), u("31.12.2019"), u("31.12.2020"), u("366"), u("10"), amt("1 000,00"),
                           amt("11 000,00"), u("faktura 12/2019"), QString(), QString(), u("10")}));
    // The inputs keep their contents.
    EXPECT_EQ(f.amountText, u("10 000,00"));
    EXPECT_EQ(f.claimNote, u("faktura 12/2019"));

    ASSERT_TRUE(addClaim(2, "100", "10.01.2020", "15.03.2020").added);
    // The fee kind stores its fixed rate, and its descriptive text goes in the last column.
    EXPECT_EQ(claimCells(2), (QStringList{u("100"), u("10.01.2020"), u("15.03.2020"), u("66"), u("0.0025"), u("75,00"),
                                          u("175,00"), QString(), QString(), QString(), u("2,5 ‰ denně")}));
    ASSERT_TRUE(addClaim(3, "1234,5", "1.1.2021", "11.1.2021", "0,05").added);
    // Worked number: 1234,5 × 0,05 % × 10 days = 6,1725, shown as 6,17, and the total is 1 240,67.
    // Column 9 marks the rate as daily. Dates keep their typed short form.
    EXPECT_EQ(claimCells(3), (QStringList{u("1234,5"), u("1.1.2021"), u("11.1.2021"), u("10"), u("0,05"), u("6,17"),
                                          amt("1 240,67"), QString(), u("denní"), QString(), u("0,05")}));
    ASSERT_TRUE(addClaim(1, "10000", "01.07.2010", "31.12.2012").added);
    // Statutory rows leave the rate cell empty. The last cell names 7,75 % from the day after the
    // due date, which matches the fixture's 0,75 record plus seven.
    EXPECT_EQ(claimCells(4),
              (QStringList{u("10000"), u("01.07.2010"), u("31.12.2012"), u("914"), QString(), amt("1 940,68"),
                           amt("11 940,68"), QString(), QString(), QString(), u("7,75 % od 02.07.2010")}));
    ASSERT_TRUE(addClaim(4, "10000", "01.07.2010", "31.12.2012").added);
    EXPECT_EQ(claimCells(5).at(8), u("jistina"));
    // Interest column sum: 1000 + 75 + 6,17 + 1940,68 + 1940,68 = 4962,53. The principal-only kind
    // (row 5) gets the same interest as row 4. Sums are written without thousand separators.
    EXPECT_EQ(calc.claims().sumText(6), u("4962,53"));
    // Five rows added, so the next number is 6, and row 5's number cell reads "5".
    EXPECT_EQ(calc.claims().rowCounter(), 6);
    EXPECT_EQ(calc.claims().cell(5, 0), u("5"));
}

TEST_F(InterestLogic, EqualDatesAreAccepted)
{
    ASSERT_TRUE(addClaim(0, "1000", "10.01.2020", "10.01.2020", "10").added);
    ASSERT_TRUE(addClaim(2, "1000", "10.01.2020", "10.01.2020").added);
    // Equal dates count 0 days for the annual kind but 1 day for the fee kind.
    EXPECT_EQ(calc.claims().cell(1, 4), u("0"));
    EXPECT_EQ(calc.claims().cell(2, 4), u("1"));
    EXPECT_EQ(calc.claims().cell(2, 6), u("25,00"));
}

TEST_F(InterestLogic, DatesReadAlreadyServeOneAddOnly)
{
    // Refused before the dates are looked at: the dates read for it must not
    // stand in for what is typed next.
    InterestForm f = claimForm(0, "1000", "10.01.2020", "10.02.2020");
    // Pre-read dates simulate values a picker already parsed.
    f.dueDateRead = QDate(2020, 1, 10);
    f.endDateRead = QDate(2020, 2, 10);
    ASSERT_FALSE(interest::addClaim(f, calc, messages, rates).added); // no rate
    f.rateText = u("10");
    f.dueDateText = u("01.01.2020");
    // Only the text changed. If the stale read date were reused, the row would count days from the
    // old due date.
    ASSERT_TRUE(interest::addClaim(f, calc, messages, rates).added);
    EXPECT_EQ(calc.claims().cell(1, 4), u("40")); // days from 01.01., not from 10.01.

    // The shared form's list is filled from the counter so that target "1" can be found.
    form.claimNumbers = claimNumberItems(calc.claims().rowCounter());
    form.paymentDateRead = QDate(2020, 1, 20);
    form.paymentDateText = u("20.01.2020");
    form.paymentClaim = -1;
    // Refused for lacking a claim while paymentDateRead is set; the next add must use its own date
    // text, not this read date.
    ASSERT_FALSE(interest::addPayment(form, calc, messages).added); // no claim chosen
    ASSERT_TRUE(addPayment("100", "25.01.2020", "1").added);
    EXPECT_EQ(calc.payments().dateAt(1, 2), QDate(2020, 1, 25));
}

TEST_F(InterestLogic, TypeFourAfterTypeZeroEmptiesTheRate)
{
    InterestForm f = claimForm(0, "1000", "01.01.2020", "01.02.2020", "10");
    // Switching to kind 4 after a rate was typed empties the rate and locks the field.
    chooseClaimKind(f, 4);
    EXPECT_TRUE(f.rateText.isEmpty());
    EXPECT_FALSE(f.rateEditable);
    ASSERT_TRUE(interest::addClaim(f, calc, messages, rates).added);
    EXPECT_EQ(calc.claims().cell(1, 5), QString());
    EXPECT_EQ(calc.claims().cell(1, 9), u("jistina"));
}

TEST_F(InterestLogic, TheFeeTypeWritesItsRateAgain)
{
    InterestForm f = claimForm(2, "100", "10.01.2020", "15.03.2020");
    f.rateText = u("něco"); // whatever the field held, the row gets the fee's rate
    ASSERT_TRUE(interest::addClaim(f, calc, messages, rates).added);
    EXPECT_EQ(f.rateText, u("0.0025"));
    EXPECT_EQ(calc.claims().cell(1, 5), u("0.0025"));
}

TEST_F(InterestLogic, TheClaimListFollowsTheClaims)
{
    // With no claims, the list holds only the separator and the unassigned entry.
    EXPECT_EQ(form.claimNumbers.toList(), (QStringList{u("-----------"), u("Nestanoveno")}));
    InterestForm f = claimForm(0, "1000", "01.01.2020", "01.02.2020", "10");
    f.paymentClaim = 1;
    AddOutcome o = interest::addClaim(f, calc, messages, rates);
    EXPECT_TRUE(o.claimListRebuilt);
    EXPECT_EQ(f.claimNumbers.toList(), (QStringList{u("1"), u("-----------"), u("Nestanoveno")}));
    // Adding a claim rebuilds the list and drops the payment target chosen before.
    EXPECT_EQ(f.paymentClaim, -1);
    interest::addClaim(f, calc, messages, rates);
    EXPECT_EQ(f.claimNumbers.toList(), (QStringList{u("1"), u("2"), u("-----------"), u("Nestanoveno")}));

    // The separator disables the payment button, any other item enables it.
    choosePaymentClaim(f, 2);
    // Index 2 is the separator once two claims exist.
    EXPECT_FALSE(f.paymentsEnabled);
    choosePaymentClaim(f, 3);
    EXPECT_TRUE(f.paymentsEnabled);
}

TEST_F(InterestLogic, TheClaimListFindsItsItemsByTheirText)
{
    // 12 claim numbers plus the separator and the unassigned entry give 14 items; at() past the
    // end returns an empty string.
    const ClaimNumberList list(12);
    EXPECT_EQ(list.size(), 14);
    EXPECT_EQ(list.at(11), u("12"));
    EXPECT_EQ(list.at(14), QString());
    struct Case {
        const char* text;
        qsizetype index;
        qsizetype caseInsensitiveIndex;
    } cases[] = {
        {"1", 0, 0},
        {"12", 11, 11},
        {"13", -1, -1},
        {"0", -1, -1},
        {"07", -1, -1},
        {" 7", -1, -1},
        {"7 ", -1, -1},
        {"+7", -1, -1},
        {"-----------", 12, 12},
        {"Nestanoveno", 13, 13},
        {"NESTANOVENO", -1, 13},
        {"", -1, -1},
    };
    for (const Case& c : cases) {
        // Matching is on the exact text: leading zeros, blanks or a sign never find a number, and
        // ignoring case only helps the unassigned entry.
        EXPECT_EQ(list.indexOf(u(c.text)), c.index) << c.text;
        EXPECT_EQ(list.indexOf(u(c.text), Qt::CaseInsensitive), c.caseInsensitiveIndex) << c.text;
        if (c.index >= 0) {
            EXPECT_EQ(list.at(c.index), u(c.text));
        }
    }
}

TEST_F(InterestLogic, AddingAPaymentChecksItsInputsInOrder)
{
    struct Case {
        const char* date;
        const char* target;
        const char* message;
    } cases[] = {
        {"", "", "Zadejte datum úhrady."},
        {"", "Nestanoveno", "Zadejte datum úhrady."},
        {"01.01.2020", "", "Vyberte na kterou pohledávku úhrada směřuje."},
        {"01.01.2020", "7", "Vyberte na kterou pohledávku úhrada směřuje."},
        {"32.01.2020", "Nestanoveno", "Chybně zadané datum."},
    };
    // Order shown: a missing date comes before a missing target, and a missing target comes before
    // an unreadable date. The amount is checked last.
    for (const Case& c : cases) {
        messages.clear();
        const AddOutcome o = addPayment("100", c.date, c.target);
        EXPECT_FALSE(o.added);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
    }
    // The unreadable date in the last case emptied the shared form's date field.
    EXPECT_TRUE(form.paymentDateText.isEmpty());
    messages.clear();
    EXPECT_FALSE(addPayment("sto", "01.01.2020", "Nestanoveno").added);
    EXPECT_EQ(messages.texts(), QStringList{u("„sto“ není číslo.")});
    EXPECT_EQ(calc.payments().dataRowCount(), 0);
    // The refusals above still marked the calculation as modified.
    EXPECT_TRUE(calc.isModified());
}

TEST_F(InterestLogic, PaymentsAreSortedByDateAndKeepTheirSettlement)
{
    ASSERT_TRUE(addClaim(1, "1000", "01.01.2013", "31.12.2013").added);
    form.claimNumbers = claimNumberItems(calc.claims().rowCounter());
    ASSERT_TRUE(addPayment("300", "01.03.2013", "1").added);
    ASSERT_TRUE(addPayment("100,50", "1.1.2013", "Nestanoveno").added);
    ASSERT_TRUE(addPayment("200", "01.02.2013", "1").added);
    // Rows are kept sorted by date and renumbered. The amount is stored as "100,5" and the date as
    // typed.
    EXPECT_EQ(calc.payments().rowCells(1), (QStringList{u("1"), u("100,5"), u("1.1.2013"), u("Nestanoveno")}));
    EXPECT_EQ(calc.payments().rowCells(2), (QStringList{u("2"), u("200"), u("01.02.2013"), u("1")}));
    EXPECT_EQ(calc.payments().rowCells(3), (QStringList{u("3"), u("300"), u("01.03.2013"), u("1")}));
    // 100,5 + 200 + 300 = 600,50.
    EXPECT_EQ(calc.payments().sumText(1), u("600,50"));
    EXPECT_EQ(calc.payments().rowCounter(), 4);

    // A run leaves its settlement on each row; the rows carry it when sorted.
    runStatement(calc, rates, messages);
    // After a run, every payment row holds a PaymentSettlement tag.
    ASSERT_TRUE(calc.payments().rowTag(1).canConvert<PaymentSettlement>());
    EXPECT_TRUE(calc.payments().rowTag(3).value<PaymentSettlement>().used);
    ASSERT_TRUE(addPayment("50", "15.01.2013", "1").added);
    // The new payment lands between the others at row 2. It has no settlement yet, while the
    // former row 3 moves to row 4 together with its tag.
    EXPECT_EQ(calc.payments().cell(2, 2), u("15.01.2013"));
    EXPECT_FALSE(calc.payments().rowTag(2).value<PaymentSettlement>().used);
    EXPECT_TRUE(calc.payments().rowTag(4).value<PaymentSettlement>().used);
}

TEST_F(InterestLogic, DeletingAClaimUnassignsItsPayments)
{
    // Three claims and three payments: one for claim 2, one for claim 3 and one unassigned.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addClaim(0, "1000", "01.01.2020", "01.02.2020", "10").added);
    form.claimNumbers = claimNumberItems(calc.claims().rowCounter());
    addPayment("10", "01.01.2020", "2");
    addPayment("20", "02.01.2020", "3");
    addPayment("30", "03.01.2020", "Nestanoveno");
    calc.setModified(false);

    // Claims below the deleted one are renumbered, and the counter drops to 3, one past the last
    // number.
    ASSERT_TRUE(interest::deleteClaim(form, calc, 2));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.claims().dataRowCount(), 2);
    EXPECT_EQ(calc.claims().cell(2, 0), u("2"));
    EXPECT_EQ(calc.claims().rowCounter(), 3);
    // The payment for the deleted claim loses its target. The one for claim 3 keeps its text even
    // though no claim 3 remains.
    EXPECT_EQ(calc.payments().cell(1, 3), QString());
    EXPECT_EQ(calc.payments().cell(2, 3), u("3")); // names no claim until a third is added
    EXPECT_EQ(calc.payments().cell(3, 3), u("Nestanoveno"));
    EXPECT_EQ(form.claimNumbers.toList(), (QStringList{u("1"), u("2"), u("-----------"), u("Nestanoveno")}));
    // Two identical rows of 1 008,47 each.
    EXPECT_EQ(calc.claims().sumText(7), u("2016,94"));

    // Deleting every claim leaves header and sum row; Delete again does nothing.
    ASSERT_TRUE(interest::deleteClaim(form, calc, 1));
    // Deleting row 1 twice removes both remaining claims.
    ASSERT_TRUE(interest::deleteClaim(form, calc, 1));
    EXPECT_EQ(calc.claims().rowCounter(), 1);
    calc.setModified(false);
    // With no claims left, deletion returns false and leaves the modified flag unset.
    EXPECT_FALSE(interest::deleteClaim(form, calc, 1));
    EXPECT_FALSE(calc.isModified());
    ASSERT_TRUE(addClaim(0, "1000", "01.01.2020", "01.02.2020", "10").added);
    // Numbering starts again at 1.
    EXPECT_EQ(calc.claims().cell(1, 0), u("1"));
}

TEST_F(InterestLogic, DeletingAPaymentRenumbersAndResums)
{
    addPayment("10", "01.01.2020", "Nestanoveno");
    addPayment("20", "02.01.2020", "Nestanoveno");
    calc.setModified(false);
    ASSERT_TRUE(deletePayment(calc, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.payments().rowCells(1), (QStringList{u("1"), u("20"), u("02.01.2020"), u("Nestanoveno")}));
    EXPECT_EQ(calc.payments().sumText(1), u("20,00"));
    EXPECT_EQ(calc.payments().rowCounter(), 2);
    // A row past the end is refused.
    EXPECT_FALSE(deletePayment(calc, 5));
}

TEST_F(InterestLogic, ComputeRewritesTheClaimsAndTheirSums)
{
    ASSERT_TRUE(addClaim(1, "1000", "01.01.2013", "31.12.2013").added);
    ASSERT_TRUE(addClaim(1, "2000", "01.01.2013", "31.12.2013").added);
    form.claimNumbers = claimNumberItems(calc.claims().rowCounter());
    ASSERT_TRUE(addPayment("1500", "01.04.2013", "Nestanoveno").added);
    int sumsChanged = 0;
    // Counts sumsChanged emissions so the test can prove that one run emits it once, not once per
    // cell.
    QObject::connect(&calc.claims(), &CalcGrid::sumsChanged, [&] { ++sumsChanged; });

    // The unassigned payment of 1500 settles claim 1 entirely (interest and total 0,00) and leaves
    // claim 2 at 1 643,06.
    const QStringList memo = runStatement(calc, rates, messages);
    EXPECT_EQ(memo.size(), 24);
    EXPECT_EQ(calc.claims().cell(1, 6), u("0,00"));
    EXPECT_EQ(calc.claims().cell(1, 7), u("0,00"));
    EXPECT_EQ(calc.claims().cell(2, 6), u("87,58"));
    EXPECT_EQ(calc.claims().cell(2, 7), amt("1 643,06"));
    EXPECT_EQ(calc.claims().sumText(7), u("1643,06"));
    EXPECT_EQ(sumsChanged, 1);

    // A second run starts again from the cells and the fresh settlements.
    EXPECT_EQ(runStatement(calc, rates, messages), memo);
}

TEST_F(InterestLogic, ResetEmptiesTheInputsAndRebuildsTheList)
{
    InterestForm f = claimForm(0, "1000", "01.01.2020", "01.02.2020", "10");
    f.claimNote = u("x");
    f.paymentAmountText = u("5");
    f.paymentDateText = u("01.01.2020");
    f.paymentClaim = 1;
    // The fixture's claims grid is empty, so the list falls back to the separator and the
    // unassigned entry.
    resetInputs(f, calc.claims());
    EXPECT_EQ(f.claimKind, -1);
    for (const QString& text :
         {f.claimNote, f.amountText, f.dueDateText, f.endDateText, f.rateText, f.paymentAmountText, f.paymentDateText})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(f.claimNumbers.toList(), (QStringList{u("-----------"), u("Nestanoveno")}));
    EXPECT_EQ(f.paymentClaim, -1);
}

TEST_F(InterestLogic, AStatementThatStopsShowsWhereAsAWarning)
{
    ASSERT_TRUE(addClaim(1, "1000", "01.07.2013", "31.12.2013", "").added);
    ASSERT_TRUE(addClaim(1, "1000", "01.07.2013", "31.12.2013", "").added);
    // Row 2's due date no longer parses, so the run cannot compute that claim.
    calc.claims().setCell(2, 2, u("1.1.13x")); // a cell that no longer reads as a date
    // Messages left by the adds are counted first, so that only the run's own message is checked.
    const qsizetype shown = messages.entries().size();
    const QStringList memo = runStatement(calc, rates, messages);
    ASSERT_EQ(messages.entries().size(), shown + 1);
    EXPECT_EQ(messages.entries().last().text, memo.last());
    EXPECT_EQ(messages.entries().last().caption, u("Upozornění"));
    // The memo's last line names the claim where the run stopped and is also shown as a warning.
    EXPECT_TRUE(memo.last().startsWith(u("Výpočet byl přerušen u pohledávky č.2: "))) << memo.last().toStdString();
}

} // namespace
