// Any bytes as a calculation document: opened, saved and opened again. What
// opened the first time must come back alike: a save that would not open as
// the same calculation is a broken promise.
#include "fuzztargets.h"

#include "document/document.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"

#include <QByteArray>
#include <cstdlib>

// The template beside the test programs, or the repository's own when
// tests/fuzz/build.sh runs the target from the repository's folder.
#ifndef TOLARIUS_DOCUMENT_TEMPLATE
#ifdef TOLARIUS_BIN_DIR
#define TOLARIUS_DOCUMENT_TEMPLATE TOLARIUS_BIN_DIR "vzor.xml"
#else
#define TOLARIUS_DOCUMENT_TEMPLATE "data/vzor.xml"
#endif
#endif

namespace {

QStringList everything(const Calculation& calc)
{
    QStringList out{calc.client, calc.subject, calc.noteInterest, calc.noteFees, calc.noteCourtFees, calc.noteTravel};
    for (bool ticked : calc.reportChoices)
        out << (ticked ? QStringLiteral("1") : QStringLiteral("0"));
    for (int g = 0; g < Calculation::GridCount; ++g) {
        const CalcGrid& grid = calc.grid(Calculation::GridId(g));
        out << QStringLiteral("grid %1: %2 rows").arg(g).arg(grid.dataRowCount());
        for (int r = 1; r <= grid.dataRowCount(); ++r)
            out << grid.rowCells(r);
    }
    return out;
}

} // namespace

int fuzzDocument(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const document::ReadResult first = document::readBytes(bytes, QStringLiteral("fuzz.xml"));
    if (!first.ok) {
        if (first.error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    // No rate table: statutory claims are refused alike both times.
    const interest::RateTable rates;
    Calculation opened;
    document::restore(first.document, opened, rates);

    QString error;
    const QByteArray saved = document::serialize(opened, QStringLiteral(TOLARIUS_DOCUMENT_TEMPLATE), &error);
    if (saved.isEmpty())
        std::abort(); // the template is fine: every calculation can be written
    const document::ReadResult second = document::readBytes(saved, QStringLiteral("fuzz.xml"));
    if (!second.ok || !second.document.replaced.isEmpty())
        std::abort(); // what was saved opens again, with nothing to replace
    Calculation again;
    const document::RestoreResult restored = document::restore(second.document, again, rates);
    if (!restored.notRestored.isEmpty())
        std::abort(); // every row that was saved comes back
    if (everything(again) != everything(opened))
        std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzDocument)
