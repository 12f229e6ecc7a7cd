/*
 * Tests the Czech formatting and reading helpers in `cz`. Amounts, sums and general numbers are
 * written with decimal commas, and amounts also get non-breaking-space thousands groups. Dates and
 * weekday names are covered too. Each reader comes in two forms: an optional-returning or
 * fault-reporting one, and a throwing one whose `ConversionError` carries the Czech message for
 * the user.
 */
#include "shell/czech.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 58.435 and 642.785 have no exact binary form, yet they must round up. So rounding works on the
// decimal digits, not on the stored double. A negative value that rounds to zero loses its minus
// sign, and 999.995 carries into a new thousands group.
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

// `formatGeneral` drops trailing zeros and never groups digits. 0.1 + 0.2 is stored as
// 0.30000000000000004 but must print as 0,3. `formatSum` always gives two decimals without
// grouping, and -0.001 shows no sign.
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

// An invalid `QDate` formats as an empty string. These two dates are a Monday and a Sunday.
TEST(CzechFormat, DatesAndWeekdays)
{
    EXPECT_EQ(cz::formatDate(QDate(2010, 2, 1)), "01.02.2010");
    EXPECT_EQ(cz::formatDate(QDate()), "");
    EXPECT_EQ(cz::weekdayName(QDate(2026, 12, 14)), QString::fromUtf8("pondělí"));
    EXPECT_EQ(cz::weekdayName(QDate(2026, 12, 13)), QString::fromUtf8("neděle"));
}

// Blanks around the text are ignored. A space or non-breaking space inside counts as a digit
// separator in any position, so "1 0" reads as 10. A period, an exponent or a second comma makes
// the text no number.
TEST(CzechRead, NumbersAsACzechUserTypesThem)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1500", 1500},
        {"1234,5", 1234.5},
        {" 10 000,50 ", 10000.5},
        {"10\u00a0000", 10000},
        {"-3,25", -3.25},
        {",5", 0.5},
        {"1,5E3", std::nullopt},
        {"0.0025", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1 0", 10},
        {"1,2,3", std::nullopt},
        {"12 ", 12},
        {"- 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cz::tryParseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// `readNumber` gives both an optional value and a fault, and every text here must yield
// `NotANumber`. That includes non-ASCII digits, doubled separators and a blank beside the comma.
TEST(CzechRead, OnlyTheCzechNumberFormConverts)
{
    // What an English keyboard, a spreadsheet or a hostile paste produces.
    const char* refused[] = {
        "NaN", "nan", "inf", "-inf", "Infinity", "1e309",  "1e5",    "1,000.5",        "1.000,5", "0x10", "1,5,",
        "+",   "-",   ",",   "1 ,5", "1, 5",     "\u0661", "\uff11", "1\u00a0\u00a02", "--1",     "+-1",  "1-",
    };
    for (const char* t : refused) {
        const QString text = QString::fromUtf8(t);
        const cz::NumberReading r = cz::readNumber(text);
        EXPECT_FALSE(r.value.has_value()) << t;
        EXPECT_EQ(r.fault, cz::NumberFault::NotANumber) << t;
    }
    // A bare trailing comma and a leading plus are accepted. "-0" comes back as positive zero,
    // which is checked through the sign bit.
    EXPECT_EQ(cz::tryParseNumber("5,"), 5.0);
    EXPECT_EQ(cz::tryParseNumber("+7"), 7.0);
    EXPECT_EQ(cz::tryParseNumber("-0"), 0.0);
    EXPECT_FALSE(std::signbit(*cz::tryParseNumber("-0")));
}

// The exact range is ±9 999 999 999 999,99, so at most 13 integer digits and 2 decimals are
// allowed. Leading zeros do not count toward the 13 digits. A third decimal is refused as
// `OutOfRange` rather than rounded.
TEST(CzechRead, NumbersBeyondTheExactRangeAreRefusedWithACzechMessage)
{
    struct Case {
        const char* text;
        cz::NumberFault fault;
    } cases[] = {
        {"9 999 999 999 999,99", cz::NumberFault::None},
        {"-9999999999999,99", cz::NumberFault::None},
        {"000000000000000001", cz::NumberFault::None},
        {"10 000 000 000 000", cz::NumberFault::OutOfRange},
        {"-10000000000000", cz::NumberFault::OutOfRange},
        {"9999999999999,999", cz::NumberFault::OutOfRange},
        // once showed as "106 444 444 777 778,00": cents lost beyond 13 digits
        {"106444444777777,59", cz::NumberFault::OutOfRange},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         cz::NumberFault::OutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cz::readNumber(c.text).fault, c.fault) << c.text;
    // The thrown message differs by fault: a bare "není číslo" for a non-number, and the range
    // limit spelled out for a number that is too large.
    try {
        cz::toNumber("1e3");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), "„1e3“ není číslo.");
    }
    try {
        cz::toNumber("10000000000000000");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Číslo '10000000000000000' je příliš velké: program počítá přesně "
                                                 "jen s čísly do 9 999 999 999 999,99."));
    }
    // `tryParseInteger` keeps the same 13-digit limit, so even the 64-bit minimum is refused. It
    // trims blanks and rejects decimals.
    EXPECT_EQ(cz::tryParseInteger("9999999999999"), 9999999999999LL);
    EXPECT_EQ(cz::tryParseInteger("10000000000000"), std::nullopt);
    EXPECT_EQ(cz::tryParseInteger("-9223372036854775808"), std::nullopt);
    EXPECT_EQ(cz::tryParseInteger("1,5"), std::nullopt);
    EXPECT_EQ(cz::tryParseInteger(" -12 "), -12);
}

// Only years 1900 to 2099 are accepted, with both ends checked inclusively.
TEST(CzechRead, TypedDatesStayWithinTheTwentiethAndTwentyFirstCenturies)
{
    EXPECT_EQ(cz::tryParseDate("1.1.1900"), QDate(1900, 1, 1));
    EXPECT_EQ(cz::tryParseDate("31.12.2099"), QDate(2099, 12, 31));
    EXPECT_EQ(cz::tryParseDate("31.12.1899"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate("1.1.1800"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate("1.1.2100"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate("1.1.0000"), std::nullopt);
    EXPECT_EQ(cz::wrongDateMessage(), QString::fromUtf8("Chybně zadané datum."));
}

TEST(CzechRead, DatesAsACzechUserTypesThem)
{
    EXPECT_EQ(cz::tryParseDate("1.2.2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("01.02.2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("1. 2. 2010"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("29.02.2020"), QDate(2020, 2, 29));
    // A two-digit year is read here as 2010. ISO dashes are refused.
    EXPECT_EQ(cz::tryParseDate("1.2.10"), QDate(2010, 2, 1));
    EXPECT_EQ(cz::tryParseDate("29.02.2019"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate("2010-02-01"), std::nullopt);
    EXPECT_EQ(cz::tryParseDate(""), std::nullopt);
}

// `toNumber` and `toDate` quote the typed text in Czech quotation marks inside their messages.
TEST(CzechRead, ThrowingReadersCarryThePlatformMessages)
{
    try {
        cz::toNumber("x1");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), "„x1“ není číslo.");
    }
    try {
        cz::toDate("32.1.2020");
        FAIL();
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), "„32.1.2020“ není datum.");
    }
}

} // namespace
