#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/scales.h"

#include "testsupport.h"

namespace {

const QDate kFrom2006{2006, 9, 1};
const QDate kBefore2006{2006, 8, 31};

struct ScaleCase {
    double amount;
    double fee;
};

TEST(TariffScale, From2006)
{
    const ScaleCase cases[] = {
        {0, 300},          {500, 300},        {500.01, 500},     {1000, 500},     {1000.01, 1000},
        {5000, 1000},      {5000.01, 1500},   {10000, 1500},     {10000.4, 1500}, // rounds to 10 000: no step started
        {10000.5, 1500},                                                          // the half goes to the even 10 000
        {10000.51, 1540},  {10001, 1540},     {11000, 1540},     {11001, 1580},   {25000, 2100},
        {200000, 9100},    {200001, 9140},    {210000, 9140},    {210001, 9180},  {10000000, 48300},
        {10000001, 48340}, {10100000, 48340}, {10100001, 48380}, {-5, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_DOUBLE_EQ(fees::TariffScale(c.amount, kFrom2006), c.fee);
    }
}

TEST(TariffScale, Before2006)
{
    const ScaleCase cases[] = {
        {500, 250},     {500.01, 500},     {1000, 500},       {1001, 750},   {5000, 750},
        {5001, 1000},   {10000, 1000},     {10001, 1025},     {50000, 2000}, {200000, 5750},
        {200001, 5775}, {10000000, 30250}, {10000001, 30275},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_DOUBLE_EQ(fees::TariffScale(c.amount, kBefore2006), c.fee);
    }
}

TEST(TariffScale, StartedStepsRoundTheValueHalfToEven)
{
    struct Case {
        double value;
        qint64 base;
        qint64 step;
        double steps;
    };
    const Case cases[] = {
        {11000.40, 10000, 1000, 1}, // R = 11 000
        {11000.50, 10000, 1000, 1}, // R = 11 000: the half goes to the even crown
        {11001.50, 10000, 1000, 2}, // R = 11 002
        {11000.51, 10000, 1000, 2},        {10000.50, 10000, 1000, 0},        {10001.50, 10000, 1000, 1}, // R = 10 002
        {210000, 200000, 10000, 1},        {210000.5, 200000, 10000, 1},      {210001.5, 200000, 10000, 2},
        {10100000.5, 10000000, 100000, 1}, {10100001.5, 10000000, 100000, 2}, {1e17, 10000000, 100000, 999999999900.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(fees::StartedSteps(c.value, c.base, c.step), c.steps);
    }
}

TEST(FlatScale, From2006)
{
    const ScaleCase cases[] = {
        {1000, 4500},       {1000.01, 6000},    {5000, 6000},
        {5000.01, 9000},    {10000, 9000},      {10030, 9010},   // t = 9 005,10
        {10055, 9010},                                           // t = 9 009,35
        {10650, 9110},                                           // t = 9 110,5: the half goes to the even 9 110
        {11650, 9280},                                           // t = 9 280,5
        {100000, 24300},    {200000, 41300},    {200025, 41300}, // t = 41 300,5
        {200525, 41310},                                         // t = 41 310,5
        {10000000, 237300}, {10007000, 237310},                  // t = 237 310,5
        {20000000, 252300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_DOUBLE_EQ(fees::FlatScale(c.amount, kFrom2006), c.fee);
    }
}

TEST(FlatScale, Before2006)
{
    const ScaleCase cases[] = {
        {500, 1500},        {500.01, 3000},     {1000, 3000},    {1001, 4500},
        {5000, 4500},       {5001, 6000},       {10000, 6000},   {10070, 6010}, // t = 6 010,5
        {10270, 6040},                                                          // t = 6 040,5
        {20000, 7500},      {200000, 34500},    {200700, 34510},                // t = 34 510,5
        {10000000, 181500}, {10070000, 181510},                                 // t = 181 510,5
        {10270000, 181540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_DOUBLE_EQ(fees::FlatScale(c.amount, kBefore2006), c.fee);
    }
}

TEST(FlatScale, TypedDecimalsAreExact)
{
    // 10 000 + 2 500,03: t = 9 425,0051 -> 9 425 -> 9 430
    EXPECT_DOUBLE_EQ(fees::FlatScale(12500.03, kFrom2006), 9430);
    // 9 000 + 58 823,52 × 17 %: t = 18 999,9984 -> 19 000
    EXPECT_DOUBLE_EQ(fees::FlatScale(68823.52, kFrom2006), 19000);
}

TEST(FeeDates, TariffAndVatChangeOnTheirFirstDay)
{
    EXPECT_EQ(fees::tariffPeriodAt(kBefore2006).tariffScale.front().fixed, 250);
    EXPECT_EQ(fees::tariffPeriodAt(kFrom2006).tariffScale.front().fixed, 300);
    EXPECT_EQ(fees::cashExpensesPerActAt(kBefore2006), 75);
    EXPECT_EQ(fees::cashExpensesPerActAt(kFrom2006), 300);
    EXPECT_EQ(fees::lostTimePerHalfHourAt(kBefore2006), 50);
    EXPECT_EQ(fees::lostTimePerHalfHourAt(kFrom2006), 100);
    EXPECT_EQ(fees::vatPercentAt(QDate(2009, 12, 31)), 19);
    EXPECT_EQ(fees::vatPercentAt(QDate(2010, 1, 1)), 20);
    EXPECT_EQ(fees::vatPercentAt(QDate(1995, 1, 1)), 19);
    EXPECT_DOUBLE_EQ(fees::vatOf(2400, QDate(2009, 12, 31)), 456);
    EXPECT_DOUBLE_EQ(fees::vatOf(2400, QDate(2010, 1, 1)), 480);
}

} // namespace
