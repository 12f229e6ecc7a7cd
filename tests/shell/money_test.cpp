/*
 * Tests money rounding. A fraction is first rounded half to even to whole units, and that result
 * is then rounded up to the next multiple of ten. A double is first turned into the decimal
 * fraction it prints as, so binary noise such as 110.50000000000001 still counts as the half
 * 110.5. decimalFraction uses the smallest power-of-ten denominator and gives no value when the
 * number cannot be held that way.
 */
#include "shell/money.h"

#include "testsupport.h"

namespace {

using money::RoundUpToTens;

// One case: numerator over denominator, with the expected half-even result and the expected result
// rounded up to tens.
struct FractionCase {
    qint64 numerator;
    qint64 denominator;
    qint64 halfEven;
    qint64 upToTens;
};

TEST(Rounding, FractionsRoundHalvesToEvenThenUpToTens)
{
    // For example, 90115/10 is 9011.5, which rounds half to even to 9012 and then up to 9020.
    // Likewise 15/10 is 1.5, which goes to 2 and then up to 10.
    const FractionCase cases[] = {
        {90051, 10, 9005, 9010},   // 9 005,1
        {900935, 100, 9009, 9010}, // 9 009,35
        {90055, 10, 9006, 9010},   // 9 005,5: half to the even 9 006
        {90105, 10, 9010, 9010},   // 9 010,5: half to the even 9 010, already tens
        {90115, 10, 9012, 9020},   // 9 011,5
        {90100, 10, 9010, 9010},   {90101, 10, 9010, 9010},
        {90106, 10, 9011, 9020},   {-45, 10, -4, 0}, // the next multiple of ten above -4 is 0
        {-55, 10, -6, 0},          {5, 10, 0, 0},    // 0,5 goes to the even 0
        {15, 10, 2, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator);
        EXPECT_EQ(money::roundHalfEven(c.numerator, c.denominator), c.halfEven);
        EXPECT_EQ(RoundUpToTens(c.numerator, c.denominator), c.upToTens);
    }
}

TEST(Rounding, DoublesAreTakenAtTheirDecimalForm)
{
    // 0,17 × 650 is 110,50000000000001 in binary: read as a double it would
    // round to 111 and up to 120; the value meant is the half 110,5.
    EXPECT_EQ(RoundUpToTens(0.17 * 650), 110);
    // 0.1 * 3 is taken as 0.3, which rounds to 0, already a multiple of ten.
    EXPECT_EQ(RoundUpToTens(0.1 * 3), 0);
    EXPECT_EQ(RoundUpToTens(9005.5), 9010);
    EXPECT_EQ(RoundUpToTens(9010.5), 9010);
    EXPECT_EQ(RoundUpToTens(9010.0), 9010);
    EXPECT_EQ(RoundUpToTens(9010.51), 9020);
    // 1234567890123.5 rounds half to even to 1234567890124 and then up to 1234567890130, so large
    // amounts keep their last digit.
    EXPECT_EQ(RoundUpToTens(1234567890123.5), 1234567890130LL);

    EXPECT_EQ(money::roundHalfEven(11000.5), 11000);
    EXPECT_EQ(money::roundHalfEven(11001.5), 11002);
    EXPECT_EQ(money::roundHalfEven(0.17 * 650), 110);
    // Negative halves also go to the even neighbour, so -2.5 becomes -2.
    EXPECT_EQ(money::roundHalfEven(-2.5), -2);
}

TEST(Rounding, DecimalFractionIsTheTypedNumber)
{
    struct Case {
        double value;
        qint64 numerator;
        qint64 denominator;
    };
    const Case cases[] = {
        {10030.1, 100301, 10},
        {0.1 * 3, 3, 10},
        {58.435, 58435, 1000},
        {-1234.5, -12345, 10},
        {25000, 25000, 1},
        {0, 0, 1},
        {1e18, 1000000000000000000LL, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto f = money::decimalFraction(c.value);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numerator, c.numerator);
        EXPECT_EQ(f->denominator, c.denominator);
    }
    // 1e19 lies beyond qint64, so no fraction exists. The tiny value gives none either.
    EXPECT_FALSE(money::decimalFraction(1e19).has_value());
    EXPECT_FALSE(money::decimalFraction(1.2345e-20).has_value());
}

} // namespace
