// What a careless or hostile command line gets: a refusal with the program's
// own message, never a number made up from a text that is not one.
#include "clirun.h"
#include "testsupport.h"

#include <QStringList>

namespace {

struct Refusal {
    QStringList args;
    int status;
    const char* message; // a part of stderr; nullptr: only the status is checked
};

TEST(HostileInputCli, RefusedWithTheirMessages)
{
    const Refusal cases[] = {
        // typed numbers that are not the Czech number form
        {{"tariff", "2", "1.1.2010", "--input", "NaN"}, 2, "Zadejte počet."},
        {{"tariff", "2", "1.1.2010", "--input", "inf"}, 2, "Zadejte počet."},
        {{"tariff", "0", "1.1.2010", "--matter", "3", "--correction", "1,000.5"}, 2, "„1,000.5“ není číslo."},
        {{"tariff", "1", "1.1.2010", "--input", "1.000,5"}, 2, "Zadejte částku."},
        {{"claim", "0", "1.000,5", "1.1.2010", "1.2.2010", "8"}, 2, "„1.000,5“ není číslo."},
        // an overflow to infinity once printed "0,00"
        {{"tariff", "2", "1.1.2010", "--input", "1e308"}, 2, "Zadejte počet."},
        {{"tariff", "1", "1.1.2010", "--input", "5000000000000000"}, 2, "je příliš velké"},
        // a fee field read a non-number as 0 without a word
        {{"lost-time", "1.9.2006", "1", "--half-hours", "1,5"}, 2, "„1,5“ není celé číslo."},
        {{"flat", "1.1.2010", "35", "--correction", "abc"}, 2, "„abc“ není číslo."},
        // court-fee dates were never checked
        {{"court-fee", "proceedings", "2", "31.02.2020", "--amount", "1000"}, 2, "Chybně zadané datum."},
        {{"court-fee", "acts", "6", "1.1.1800"}, 2, "Chybně zadané datum."},
        {{"court-fee", "proceedings", "2", "1.1.2020", "--amount", "1e5"}, 2, "„1e5“ není číslo."},
        // typed dates before 1900 or after 2099
        {{"tariff", "0", "1.1.1800", "--matter", "3"}, 2, "Chybně zadané datum."},
        {{"lost-time", "1.1.2100", "1", "--half-hours", "2"}, 2, "Chybně zadané datum."},
        // positions: no signed overflow, no wrap modulo 2^32
        {{"lost-time", "1.9.2006", "-9223372036854775808", "--half-hours", "2"}, 1, nullptr},
        {{"lost-time", "1.9.2006", "9223372036854775807", "--half-hours", "2"}, 1, nullptr},
        {{"tariff", "0", "1.1.2010", "--matter", "4294967299"}, 1, nullptr},
        {{"flat", "1.1.2010", "4294967296"}, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        if (c.message) {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        }
    }
}

} // namespace
