// The money-claim scale of court fees from 1. 9. 2011, at its boundaries.
#include "courtfees/feerules.h"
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
    };
    for (const Case& c : cases) {
        ProceedingsNumbers n;
        n.amountHundreds = c.amountHundreds;
        n.date = QDate::fromString(QString::fromLatin1(c.date), QStringLiteral("dd.MM.yyyy"));
        EXPECT_DOUBLE_EQ(proceedingsFee(c.position, n), c.fee) << c.position << " " << c.date << " " << c.amountHundreds;
    }
}

} // namespace
