#pragma once
// A calculation with rows in all nine grids, and small helpers to write
// documents for the opening tests.
#include "interest/interestlogic.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace doctest {

inline QString goldenPath()
{
    return QDir::cleanPath(QStringLiteral(TOLARIUS_TESTS_DIR "/document/golden/calculation.xml"));
}

// A copy of the golden document in `folder`, for a test that opens it through
// the window: the window takes the document's lock file beside it, and no
// test writes into the source tree.
inline QString goldenCopyIn(const QString& folder)
{
    const QString copy = QDir(folder).filePath(QStringLiteral("calculation.xml"));
    QFile::remove(copy);
    return QFile::copy(goldenPath(), copy) ? copy : QString();
}

inline QString programFolder()
{
    return QStringLiteral(TOLARIUS_BIN_DIR);
}

inline const interest::RateTable& rates()
{
    static const interest::RateTable table = interest::LoadRateTable(programFolder());
    return table;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A document around `body` (the children of the root).
inline QByteArray inDocument(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE Kalkulace SYSTEM \"data.dtd\">\r\n<Kalkulace>"
           + body + "</Kalkulace>\r\n";
}

inline void addClaim(Calculation& calc, int type, const char* amount, const char* due, const char* end,
                     const char* rate, const char* note)
{
    interest::InterestForm form;
    interest::chooseClaimKind(form, type);
    form.amountText = QString::fromUtf8(amount);
    form.dueDateText = QString::fromUtf8(due);
    form.endDateText = QString::fromUtf8(end);
    if (form.rateEditable)
        form.rateText = QString::fromUtf8(rate);
    form.claimNote = QString::fromUtf8(note);
    RecordingMessages m;
    ASSERT_TRUE(interest::addClaim(form, calc, m, rates()).added) << m.lastText().toStdString();
}

inline void addPayment(Calculation& calc, const char* amount, const char* date, const char* target)
{
    interest::InterestForm form;
    interest::rebuildClaimList(form, calc.claims());
    form.paymentClaim = int(form.claimNumbers.indexOf(QString::fromUtf8(target)));
    form.paymentAmountText = QString::fromUtf8(amount);
    form.paymentDateText = QString::fromUtf8(date);
    RecordingMessages m;
    ASSERT_TRUE(interest::addPayment(form, calc, m).added) << m.lastText().toStdString();
}

inline void addRow(Calculation& calc, Calculation::GridId grid, std::initializer_list<const char*> cells)
{
    QStringList list;
    for (const char* c : cells)
        list << QString::fromUtf8(c);
    calc.grid(grid).addRow(list);
}

// Rows in all nine grids, notes, ticks and a multi-line subject, with texts
// that need escaping.
inline void fillCalculation(Calculation& calc)
{
    calc.client = QString::fromUtf8("Jan Novák & syn <s.r.o.>");
    calc.subject = QString::fromUtf8("Vymáhání faktury č. 1/2020\nsmlouva \"A\" ze dne 2.1.2020");
    calc.noteInterest = QString::fromUtf8("úroky\ndruhý řádek");
    calc.noteFees = QString::fromUtf8("odměna");
    calc.noteCourtFees = QString::fromUtf8("poplatky");
    calc.noteTravel = QString::fromUtf8("cesty\tsem a tam");
    calc.reportChoices = {true, false, true, true, false, true, false};

    addClaim(calc, 0, "10 000,50", "15.01.2020", "31.12.2020", "8,5", "faktura 1");
    addClaim(calc, 2, "2000", "01.03.2013", "31.12.2013", "", "");
    addClaim(calc, 4, "5000", "01.02.2020", "30.06.2020", "", "jistina napřed");
    addClaim(calc, 3, "1000", "01.05.2020", "31.05.2020", "0,05", "");
    addPayment(calc, "500", "15.06.2020", "Nestanoveno");
    addPayment(calc, "3000", "01.06.2020", "1");

    addRow(calc, Calculation::TariffFees,
           {"01.02.2020", "převzetí a příprava zastoupení", "10\u00A0000,00", "1\u00A0500,00", "300,00",
            "1\u00A0800,00", "378,00", "2\u00A0178,00", "první porada"});
    addRow(calc, Calculation::FlatFees,
           {"03.03.2020", "paušál", "5\u00A0000,00", "1\u00A0050,00", "6\u00A0050,00", ""});
    addRow(calc, Calculation::CourtProceedings, {"04.04.2020", "řízení o zaplacení", "1\u00A0000,00", "pozn."});
    addRow(calc, Calculation::CourtActs, {"05.04.2020", "úkon soudu", "500,00", ""});
    addRow(calc, Calculation::Travel,
           {"06.04.2020", "Škoda Octavia 1A2 3456", "120", "389,4000", "0,0000", "705,6000", "148,1760", "853,7760",
            "Praha – Brno"});
    addRow(calc, Calculation::ProvenFares, {"07.04.2020", "100,00", "21,00", "121,00", "jízdenka"});
    addRow(calc, Calculation::LostTime, {"08.04.2020", "náhrada za promeškaný čas", "200,00", "42,00", "242,00", ""});
}

// Every grid's cells, for comparing two calculations.
inline QList<QList<QStringList>> gridCells(const Calculation& calc)
{
    QList<QList<QStringList>> out;
    for (int g = 0; g < Calculation::GridCount; ++g) {
        const CalcGrid& grid = calc.grid(Calculation::GridId(g));
        QList<QStringList> rows;
        for (int r = 1; r <= grid.dataRowCount(); ++r)
            rows << grid.rowCells(r);
        out << rows;
    }
    return out;
}

} // namespace doctest
