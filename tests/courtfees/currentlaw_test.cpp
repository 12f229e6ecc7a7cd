// The money-claim scale of court fees from 1. 9. 2011, at its boundaries.
#include "courtfees/courtfeeslogic.h"
#include "courtfees/feerules.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace courtfees;

namespace {

struct Case {
    int position;
    const char* date;
    double amountHundreds;
    double fee;
};

TEST(CourtFeesCurrentLaw, MoneyClaimScaleByTheDayTheFeeArose)
{
    const Case cases[] = {
        {32, "31.08.2011", 20'000, 800},          // 4 %
        {32, "01.09.2011", 20'000, 1'000},        // flat up to 20 000
        {32, "01.09.2011", 20'100, 1'010},        // 5 %
        {32, "31.08.2011", 100'000'000, 1'000'000}, // the general limit
        {32, "01.09.2011", 40'000'000, 2'000'000},
        {32, "01.09.2011", 40'000'100, 2'000'010}, // 1 % of 100 = 1, up to tens
        {32, "01.09.2011", 300'000'000, 4'100'000}, // the part above 250 000 000 not counted
        {58, "01.09.2011", 10'000, 1'000},
        {32, "", 20'000, 800},                     // no date: the oldest rule
        {72, "01.09.2011", 10'000, 400},           // electronic payment order
        {72, "01.09.2011", 20'000, 800},
        {72, "01.09.2011", 20'100, 810},           // 4 %, up to tens
        {37, "31.08.2011", 0, 500},                // interim measure
        {37, "01.09.2011", 0, 1'000},
        {35, "31.08.2011", 0, 1'000},
        {35, "01.09.2011", 0, 2'000},
        {39, "31.08.2011", 25'000, 500},           // settlement: 2 %, at least 300
        {39, "01.09.2011", 25'000, 500},
        {39, "01.09.2011", 25'100, 510},
        {39, "01.09.2011", 10'000'000, 30'000},
    };
    for (const Case& c : cases) {
        ProceedingsNumbers n;
        n.amountHundreds = c.amountHundreds;
        n.date = QDate::fromString(QString::fromLatin1(c.date), QStringLiteral("dd.MM.yyyy"));
        EXPECT_DOUBLE_EQ(proceedingsFee(c.position, n), c.fee) << c.position << " " << c.date << " " << c.amountHundreds;
    }
}

TEST(CourtFeesCurrentLaw, RealEstatesAndCoownershipFrom2011)
{
    ProceedingsNumbers n;
    n.amount = 2;
    n.count = 1;
    n.date = QDate(2011, 8, 31);
    EXPECT_DOUBLE_EQ(proceedingsFee(34, n), 16'000);
    EXPECT_DOUBLE_EQ(proceedingsFee(11, n), 17'000);
    n.date = kSchedule2011;
    EXPECT_DOUBLE_EQ(proceedingsFee(34, n), 25'000);
    EXPECT_DOUBLE_EQ(proceedingsFee(11, n), 2'000);
}

TEST(CourtFeesCurrentLaw, ThePaymentOrderExistsFromItsDay)
{
    for (const char* date : {"31.08.2011", "01.09.2011"}) {
        const bool exists = QString::fromLatin1(date).startsWith(QLatin1String("01"));
        Calculation calc;
        RecordingMessages messages;
        ProceedingsForm f;
        f.position = kElectronicPaymentOrder;
        f.amountShown = true;
        f.date = QString::fromLatin1(date);
        f.amount = QStringLiteral("5000");
        EXPECT_EQ(btnRizeniPridatClick(f, calc, messages).added, exists) << date;
        if (!exists) {
            EXPECT_EQ(messages.lastText(), paymentOrderBeforeItsDayMessage());
        }
    }
}

TEST(CourtFeesCurrentLaw, AnUnverifiedItemWarnsOncePerRunAndKeepsItsValue)
{
    forgetUnverifiedNoticeShown();
    Calculation calc;
    RecordingMessages messages;
    ProceedingsForm f;
    f.position = 69; // cassation complaint: an administrative-court item
    f.date = QStringLiteral("31.08.2011");
    ASSERT_TRUE(btnRizeniPridatClick(f, calc, messages).added);
    EXPECT_TRUE(messages.isEmpty());
    f.date = QStringLiteral("01.09.2011");
    ASSERT_TRUE(btnRizeniPridatClick(f, calc, messages).added);
    ASSERT_TRUE(btnRizeniPridatClick(f, calc, messages).added);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.lastText(), unverifiedNotice());
    EXPECT_EQ(calc.grid(Calculation::CourtProceedings).cell(3, 3), calc.grid(Calculation::CourtProceedings).cell(1, 3));
    forgetUnverifiedNoticeShown();
}

} // namespace
