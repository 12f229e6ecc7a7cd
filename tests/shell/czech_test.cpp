#include "shell/czech.h"

#include <gtest/gtest.h>

namespace {

TEST(CzechFormat, AmountRoundsHalvesAwayFromZeroOnTheDecimalForm)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {58.435, "58,44"},
        {642.785, "642,79"},
        {0.0, "0,00"},
        {1234.5, "1\u00a0234,50"},
        {-1234.5, "-1\u00a0234,50"},
        {1000000, "1\u00a0000\u00a0000,00"},
        {999.995, "1\u00a0000,00"},
        {-0.004, "0,00"},
        {0.005, "0,01"},
        {2002.7397260274, "2\u00a0002,74"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cz::formatAmount(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(CzechFormat, GeneralAndSumFormats)
{
    EXPECT_EQ(cz::formatGeneral(1500), "1500");
    EXPECT_EQ(cz::formatGeneral(1234.5), "1234,5");
    EXPECT_EQ(cz::formatGeneral(7.05), "7,05");
    EXPECT_EQ(cz::formatGeneral(0.0025), "0,0025");
    EXPECT_EQ(cz::formatGeneral(0.1 + 0.2), "0,3");
    EXPECT_EQ(cz::formatSum(1234.5), "1234,50");
    EXPECT_EQ(cz::formatSum(-0.001), "0,00");
}

TEST(CzechFormat, DatesAndWeekdays)
{
    EXPECT_EQ(cz::formatDate(QDate(2010, 2, 1)), "01.02.2010");
    EXPECT_EQ(cz::formatDate(QDate()), "");
    EXPECT_EQ(cz::weekdayName(QDate(2026, 12, 14)), QString::fromUtf8("pondělí"));
    EXPECT_EQ(cz::weekdayName(QDate(2026, 12, 13)), QString::fromUtf8("neděle"));
}

TEST(CzechRead, NumbersAsACzechUserTypesThem)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1500", 1500},      {"1234,5", 1234.5},   {" 10 000,50 ", 10000.5}, {"10\u00a0000", 10000},
        {"-3,25", -3.25},    {",5", 0.5},          {"1,5E3", 1500},          {"0.0025", std::nullopt},
        {"", std::nullopt},  {"abc", std::nullopt}, {"1 0", 10},             {"1,2,3", std::nullopt},
        {"12 ", 12},         {"- 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cz::tryParseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(CzechRead, DatesAsACzechUserTypesThem)
{
    EXPECT_EQ(cz::tryParseDate("1.2.2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("01.02.2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("1. 2. 2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("29.02.2020"), QDate(2020, 2, 29));
    EXPECT_EQ(cz::tryParseDate("1.2.10"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("29.02.2019"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate("2010-02-01"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate(""), std::nullopt);
}

TEST(CzechRead, ThrowingReadersCarryThePlatformMessages)
{
    try {
        cz::toNumber("x1");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), "'x1' is not a valid floating point value");
    }
    try {
        cz::toDate("32.1.2020");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), "'32.1.2020' is not a valid date");
    }
}

} // namespace
