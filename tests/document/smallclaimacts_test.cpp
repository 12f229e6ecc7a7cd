// The acts of § 14b keep what they were computed from in the document (the
// attribute "b14" of their rows), so that the cap over the acts of a matter
// holds after the document is opened again and a row is deleted.
#include "document/document.h"
#include "documentfixture.h"
#include "fees/feecolumns.h"
#include "fees/tariffform.h"

#include <QTemporaryDir>

using namespace doctest;

namespace {

void addAct(Calculation& calc, int kind, const char* amount)
{
    RecordingMessages messages;
    fees::TariffForm f;
    fees::resetTariffForm(f);
    fees::chooseTariffKind(f, kind);
    f.date = QStringLiteral("15.03.2026");
    fees::changeTariffDate(f);
    if (kind == fees::ActsKind)
        fees::chooseTariffItem(f, 36);
    f.value = QString::fromUtf8(amount);
    ASSERT_TRUE(fees::addTariffRow(f, calc, messages).added) << messages.lastText().toStdString();
}

QStringList feesOf(const Calculation& calc)
{
    QStringList fees;
    const CalcGrid& grid = calc.grid(Calculation::TariffFees);
    for (int r = 1; r <= grid.dataRowCount(); ++r)
        fees << grid.cell(r, fees::tariffcol::Fee);
    return fees;
}

TEST(SmallClaimActs, TheCapHoldsInAnOpenedDocument)
{
    QTemporaryDir dir;
    Calculation calc;
    calc.client = QStringLiteral("Novák");
    calc.subject = QStringLiteral("bagatelní pohledávka");
    addAct(calc, fees::ActsKind, "");
    for (int i = 0; i < 3; ++i)
        addAct(calc, fees::SmallClaimsKind, "250");
    ASSERT_EQ(feesOf(calc), (QStringList{QString::fromUtf8("2\u00a0300,00"), "250,00", "0,00", "0,00"}));

    const QString file = dir.filePath(QStringLiteral("b14.xml"));
    ASSERT_TRUE(document::save(file, calc, programFolder()).ok());
    const QByteArray saved = readAll(file);
    EXPECT_EQ(saved.count(" b14=\""), 3) << saved.constData(); // the act of § 7 carries none

    Calculation opened;
    RecordingMessages messages;
    ASSERT_TRUE(document::open(file, opened, rates(), messages).opened);
    EXPECT_EQ(feesOf(opened), feesOf(calc));
    ASSERT_TRUE(fees::deleteTariffRow(opened, 2));
    EXPECT_EQ(feesOf(opened), (QStringList{QString::fromUtf8("2\u00a0300,00"), "250,00", "0,00"}));
    // the first act left is itself capped from its rate of 300
    EXPECT_TRUE(opened.grid(Calculation::TariffFees)
                    .cell(2, fees::tariffcol::Act)
                    .endsWith(QString::fromUtf8("snížena z 300,00 Kč na 250,00 Kč")));
}

} // namespace
