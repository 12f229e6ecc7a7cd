#pragma once
// A matter built row by row: claims and payments as the page writes their
// cells, and the rate table of the years the cases use.

#include "interest/ratetable.h"
#include "shell/calculation.h"

#include <QString>
#include <QStringList>

namespace summary::testing {

// The repo rates around the cases: 4,00 on 31. 12. 2024 (statutory 12 % for
// delays from 1. 1. 2025), 3,75 on 30. 6. 2025; a few older ones for the
// half-year regime.
inline interest::RateTable caseRates()
{
    return interest::RateTable(codelist::Rows{
        {"09.05.2025", "3,50", "2,50"},
        {"07.02.2025", "3,75", "2,75"},
        {"08.11.2024", "4,00", "3,00"},
        {"29.06.2012", "0,50", "0,25"},
        {"08.08.2008", "3,50", "2,50"},
        {"01.01.2004", "2,50", "1,50"},
        {"01.01.1900", "", ""},
    });
}

struct ClaimCells {
    const char* amount;
    const char* due;
    const char* end;
    const char* rate = "";   // column 5: "" statutory, "0.0025" the fee, else contractual
    const char* marker = ""; // column 9: "jistina", "denní"
    const char* costs = "";  // column 10: the recovery costs
    // The row values of a claim added without payments (the short account
    // of a contractual claim shows them as they stand).
    const char* days = "";
    const char* interest = "";
    const char* owed = "";
};

struct PaymentCells {
    const char* amount;
    const char* date;
    const char* claim;
};

inline void addClaim(Calculation& calc, const ClaimCells& c)
{
    calc.claims().addRow({QString::fromUtf8(c.amount), QString::fromUtf8(c.due), QString::fromUtf8(c.end),
                          QString::fromUtf8(c.days), QString::fromUtf8(c.rate), QString::fromUtf8(c.interest),
                          QString::fromUtf8(c.owed), QString(), QString::fromUtf8(c.marker),
                          QString::fromUtf8(c.costs)});
}

inline void addPayment(Calculation& calc, const PaymentCells& p)
{
    calc.payments().addRow({QString::fromUtf8(p.amount), QString::fromUtf8(p.date), QString::fromUtf8(p.claim)});
}

// The text with its no-break spaces shown as plain ones, for comparing with
// a sentence written in the test.
inline QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace summary::testing
