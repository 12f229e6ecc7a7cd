// "Přidat" of "Poplatky za úkony": the fixed fees, the fees per page or
// document, the unreadable count and the checks in order.
#include "courtfees/courtfeeslogic.h"
#include "courtfees/schedules.h"

#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace courtfees;

namespace {

ActsForm filled(int position, const QString& count)
{
    ActsForm form = startActsForm();
    chooseAct(form, position);
    form.date = QStringLiteral("3.5.2010");
    form.count = count;
    return form;
}

} // namespace

TEST(CourtFeeActs, FeesPerRowAndPerUnit)
{
    struct Case {
        int position;
        const char* count;
        const char* fee;
    };
    const Case cases[] = {
        {6, "3", "150,00"},
        {7, "3", "45,00"},
        {12, "1", "100,00"},
        {16, "2,5", "125,00"}, // fractions are not refused
        {15, "1 000", "20\u00A0000,00"},
        {13, "100000", "1\u00A0000\u00A0000,00"}, // 3 500 000 limited
        {17, "abc", "30,00"},                     // charged once; the hidden count is not read
        {23, "", "1\u00A0000,00"},
        {0, "5", "300,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Calculation calc;
        RecordingMessages messages;
        const AddOutcome out = addActRow(filled(c.position, QString::fromUtf8(c.count)), calc, messages);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_TRUE(out.added);
        EXPECT_EQ(calc.grid(Calculation::CourtActs).cell(out.row, 3), QString::fromUtf8(c.fee));
    }
}

TEST(CourtFeeActs, AnUnreadableCountStopsWithTheConversionError)
{
    for (const char* count : {"", "abc", "3 ks"}) {
        SCOPED_TRACE(count);
        Calculation calc;
        RecordingMessages messages;
        const AddOutcome out = addActRow(filled(6, QString::fromUtf8(count)), calc, messages);
        EXPECT_FALSE(out.added);
        EXPECT_TRUE(calc.isModified());
        ASSERT_EQ(messages.entries().size(), 1);
        const QString expected = *count ? QString::fromUtf8("„%1“ není číslo.").arg(QString::fromUtf8(count))
                                        : QString::fromUtf8("Chybí číslo.");
        EXPECT_EQ(messages.lastText(), expected);
        EXPECT_EQ(messages.entries().first().kind, msg::code(msg::Kind::Error));
        EXPECT_EQ(calc.grid(Calculation::CourtActs).dataRowCount(), 0);
        EXPECT_EQ(calc.grid(Calculation::CourtActs).rowCounter(), 1);
    }
}

TEST(CourtFeeActs, ChecksInOrderWithTheirMessages)
{
    Calculation calc;
    RecordingMessages messages;
    ActsForm form = startActsForm();
    form.count = QStringLiteral("abc");
    addActRow(form, calc, messages);
    chooseAct(form, 6);
    addActRow(form, calc, messages); // the date before the count
    EXPECT_EQ(messages.texts(), (QStringList{QString::fromUtf8("Zadejte úkon."), QString::fromUtf8("Zadejte datum.")}));
    for (const auto& e : messages.entries())
        EXPECT_EQ(e.caption, QString::fromUtf8("Upozornění"));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.grid(Calculation::CourtActs).dataRowCount(), 0);

    chooseAct(form, 14); // "Za ověření listiny": a category
    form.date = QStringLiteral("1.1.2010");
    calc.setModified(false);
    EXPECT_FALSE(addActRow(form, calc, messages).added);
    EXPECT_FALSE(calc.isModified());
}

TEST(CourtFeeActs, RowsCountersAndDeletion)
{
    Calculation calc;
    RecordingMessages messages;
    CalcGrid& grid = calc.grid(Calculation::CourtActs);
    ActsForm form = filled(17, {});
    form.note = QStringLiteral("2 podpisy");
    addActRow(form, calc, messages);
    addActRow(form, calc, messages); // several signatures are several rows
    addActRow(filled(7, QStringLiteral("3")), calc, messages);
    ASSERT_EQ(grid.dataRowCount(), 3);
    EXPECT_EQ(grid.rowCells(2),
              (QStringList{QStringLiteral("2"), QStringLiteral("3.5.2010"), actsSchedule().description(17),
                           QStringLiteral("30,00"), QStringLiteral("2 podpisy")}));
    EXPECT_EQ(grid.rowCounter(), 4);
    EXPECT_EQ(grid.sumText(3), QStringLiteral("105,00"));

    calc.setModified(false);
    EXPECT_TRUE(deleteActRow(calc, 2));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(grid.rowCounter(), 3);
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("45,00"));
    EXPECT_EQ(grid.sumText(3), QStringLiteral("75,00"));
    EXPECT_EQ(calc.grid(Calculation::CourtProceedings).dataRowCount(), 0);
}
