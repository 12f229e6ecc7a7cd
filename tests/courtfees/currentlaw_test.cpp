// The later wordings of the court-fee schedules, each at both sides of the day
// it began: 1. 9. 2011 (218/2011), 1. 4. 2012 (19/2012), 1. 9. 2012
// (202/2012), 1. 1. 2013 (396/2012), 1. 1. 2014 (293/2013, and 458/2011:
// the base rounded up to tens, the fee base × rate), 1. 5. 2015 (87/2015),
// 7. 6. 2016 (161/2016), 1. 12. 2016 (258/2016), 30. 9. 2017 (296/2017),
// 1. 1. 2021 (255/2019), 1. 6. 2021 (527/2020), 23. 9. 2023 (285/2023),
// 1. 7. 2024 (180/2024) and 1. 1. 2026 (268/2025). Rows are added through
// the page logic, as the window and tolarius-cli add them.
#include "courtfees/courtfeeslogic.h"
#include "courtfees/feerules.h"
#include "courtfees/schedules.h"
#include "nodes.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace courtfees;
using testsupport::amt;

namespace {

struct Added {
    bool added = false;
    QString fee;
    QString note;       // the row's note: the base of an amount item first
    QString sourceNote; // the tooltip of the row's amount
    QString message;    // the last message shown, if any
};

int proceedingsPosition(const char* code)
{
    return positionOf(proceedingsSchedule(), code);
}

Added addProceedings(int position, const char* date, const char* amount = "", const char* count = "")
{
    ProceedingsForm form = startProceedingsForm();
    chooseProceedings(form, position);
    form.date = QString::fromLatin1(date);
    if (form.amountShown)
        form.amount = QString::fromUtf8(amount);
    if (form.countShown)
        form.count = QString::fromUtf8(count);
    Calculation calc;
    RecordingMessages messages;
    const AddOutcome out = addProceedingsRow(form, calc, messages);
    Added a;
    a.added = out.added;
    a.message = messages.isEmpty() ? QString() : messages.lastText();
    if (out.added) {
        const CalcGrid& grid = calc.grid(Calculation::CourtProceedings);
        a.fee = grid.cell(out.row, 3);
        a.sourceNote = grid.rowSourceNote(out.row);
        a.note = grid.cell(out.row, 4);
    }
    return a;
}

Added addAct(int position, const char* date, const char* count = "1")
{
    ActsForm form = startActsForm();
    chooseAct(form, position);
    form.date = QString::fromLatin1(date);
    form.count = QString::fromLatin1(count);
    Calculation calc;
    RecordingMessages messages;
    const AddOutcome out = addActRow(form, calc, messages);
    Added a;
    a.added = out.added;
    a.message = messages.isEmpty() ? QString() : messages.lastText();
    if (out.added) {
        a.fee = calc.grid(Calculation::CourtActs).cell(out.row, 3);
        a.sourceNote = calc.grid(Calculation::CourtActs).rowSourceNote(out.row);
    }
    return a;
}

// An item of either schedule, with the amount and the count typed where the item shows them.
Added addItem(bool acts, int position, const QString& date, const char* amount, const char* count)
{
    const QByteArray day = date.toLatin1();
    return acts ? addAct(position, day.constData(), count) : addProceedings(position, day.constData(), amount, count);
}

struct ProceedingsCase {
    int position;
    const char* date;
    const char* amount; // typed into the amount field (or the real estates), when shown
    const char* count;  // typed into the count field (or the enterprises), when shown
    const char* fee;
};

} // namespace

TEST(CourtFeesCurrentLaw, ProceedingsAtBothSidesOfEachChange)
{
    const ProceedingsCase cases[] = {
        // 218/2011 from 1. 9. 2011: the whole schedule
        {2, "31.08.2011", "30000", "", "300,00"}, // maintenance: 1 %, at least 300
        {2, "01.09.2011", "30000", "", "500,00"}, // up to 50 000: 500
        {2, "31.08.2011", "2000000", "", "10 000,00"},
        {2, "01.09.2011", "2000000", "", "15 000,00"}, // 1 % at most 15 000
        {3, "31.08.2011", "", "", "1 000,00"},
        {3, "01.09.2011", "", "", "2 000,00"},
        {6, "31.08.2011", "", "", "5 000,00"},
        {6, "01.09.2011", "", "", "6 000,00"},
        {7, "31.08.2011", "", "", "3 000,00"},
        {7, "01.09.2011", "", "", "0,00"}, // struck off: no fee
        {8, "01.09.2011", "", "", "2 000,00"},
        {9, "31.08.2011", "", "", "50 000,00"},
        {9, "01.09.2011", "", "", "0,00"},
        {10, "01.09.2011", "", "", "5 000,00"},
        {11, "31.08.2011", "2", "1", "17 000,00"},
        {11, "01.09.2011", "2", "1", "27 000,00"}, // 2 000 + 2 × 5 000 + 15 000
        {13, "31.08.2011", "20100", "", "210,00"},
        {13, "01.09.2011", "20100", "", "250,00"}, // up to 25 000: 250
        {13, "01.09.2011", "100000", "", "1 000,00"},
        {13, "31.08.2011", "300000000", "", "1 000 000,00"}, // the first limit
        {13, "01.09.2011", "300000000", "", "2 000 000,00"}, // § 6a odst. 7
        {14, "01.09.2011", "", "3", "2 250,00"},
        {15, "01.09.2011", "", "2", "300,00"},
        {16, "01.09.2011", "", "", "1 000,00"},
        {23, "31.08.2011", "", "", "1 000,00"},
        {23, "01.09.2011", "", "", "0,00"},
        {29, "01.09.2011", "", "", "0,00"},
        {32, "31.08.2011", "20000", "", "800,00"},
        {32, "01.09.2011", "20000", "", "1 000,00"},
        {32, "01.09.2011", "20100", "", "1 010,00"},
        {32, "31.08.2011", "100000000", "", "1 000 000,00"},
        {32, "01.09.2011", "40000000", "", "2 000 000,00"},
        {32, "01.09.2011", "40000100", "", "2 000 010,00"},
        {32, "01.09.2011", "300000000", "", "4 100 000,00"}, // its own top, above the general limit
        {34, "01.09.2011", "2", "1", "25 000,00"},
        {35, "31.08.2011", "", "", "1 000,00"},
        {35, "01.09.2011", "", "", "2 000,00"},
        {37, "31.08.2011", "", "", "500,00"},
        {37, "01.09.2011", "", "", "1 000,00"},
        {39, "31.08.2011", "25000", "", "500,00"},
        {39, "01.09.2011", "25000", "", "500,00"},
        {39, "01.09.2011", "25100", "", "510,00"},
        {39, "01.09.2011", "10000000", "", "30 000,00"},
        {44, "31.08.2011", "", "", "2 500,00"},
        {44, "01.09.2011", "", "", "3 000,00"},
        {46, "01.09.2011", "", "", "3 000,00"},
        {48, "01.09.2011", "", "", "15 000,00"},
        {49, "01.09.2011", "", "", "2 000,00"},
        {50, "01.09.2011", "", "", "2 000,00"},
        {55, "01.09.2011", "", "", "2 000,00"},
        {58, "01.09.2011", "10000", "", "1 000,00"},
        {59, "01.09.2011", "", "2", "10 000,00"},
        {60, "01.09.2011", "", "1", "15 000,00"},
        {61, "01.09.2011", "", "", "2 000,00"},
        {69, "31.08.2011", "", "", "3 000,00"},
        {69, "01.09.2011", "", "", "5 000,00"},
        {70, "01.09.2011", "", "", "5 000,00"},
        {71, "01.09.2011", "", "", "5 000,00"},
        // enforcement by the court, 218/2011 and 396/2012 from 1. 1. 2013
        {26, "31.08.2011", "100000", "", "2 000,00"},
        {26, "31.12.2012", "10000000", "", "75 000,00"}, // 2 % at most 75 000
        {26, "31.12.2012", "100000", "", "2 000,00"},
        {26, "01.01.2013", "100000", "", "5 000,00"}, // the scale of item 1
        {19, "31.12.2012", "10000", "", "500,00"},    // half of 500, at least 500
        {19, "31.12.2012", "100000", "", "1 000,00"},
        {19, "01.01.2013", "100000", "", "2 500,00"},
        {20, "31.12.2012", "", "", "750,00"},
        {20, "01.01.2013", "", "", "1 000,00"},
        {27, "31.12.2012", "", "", "1 500,00"},
        {27, "01.01.2013", "", "", "2 000,00"},
        // 458/2011 from 1. 1. 2014: the base rounded up to tens instead of cut
        // to hundreds, and the fee base × rate, hellers kept, instead of
        // rounded up to tens
        {32, "31.12.2013", "123456", "", "6 170,00"}, // 5 % of 123 400 = 6 170
        {32, "01.01.2014", "123456", "", "6 173,00"}, // 5 % of 123 460
        {32, "31.12.2013", "20001", "", "1 000,00"},  // base 20 000: the flat fee
        {32, "01.01.2014", "20001", "", "1 000,50"},  // base 20 010: 5 %
        {13, "31.12.2013", "25050", "", "250,00"},    // base 25 000: the flat fee
        {13, "01.01.2014", "25050", "", "250,50"},    // 1 % of 25 050
        {2, "31.12.2013", "80005", "", "800,00"},     // 1 % of 80 000
        {2, "01.01.2014", "80005", "", "800,10"},     // 1 % of 80 010
        {72, "31.12.2013", "20150", "", "810,00"},    // 4 % of 20 100 = 804, up to tens
        {72, "01.01.2014", "20150", "", "806,00"},    // 4 % of 20 150
        {19, "31.12.2013", "123456", "", "3 085,00"}, // half of 6 170
        {19, "01.01.2014", "123456", "", "3 086,50"}, // half of 6 173
        {32, "31.12.2025", "123456", "", "6 173,00"},
        // the electronic payment order
        {72, "31.12.2012", "5000", "", "800,00"},
        {72, "01.01.2013", "5000", "", "400,00"},
        {72, "01.01.2013", "20000", "", "800,00"},
        {72, "01.01.2013", "20100", "", "810,00"},
        {72, "01.01.2013", "100000000", "", "2 000 000,00"},
        // extraordinary appeals, 296/2017 from 30. 9. 2017
        {63, "29.09.2017", "", "", "0,00"},
        {63, "30.09.2017", "", "", "4 000,00"},
        {64, "29.09.2017", "", "", "10 000,00"},
        {64, "30.09.2017", "", "", "14 000,00"},
        {65, "29.09.2017", "", "", "2 000,00"},
        {65, "30.09.2017", "", "", "4 000,00"},
        {67, "29.09.2017", "", "", "5 000,00"},
        {67, "30.09.2017", "", "", "7 000,00"},
        {68, "29.09.2017", "", "", "10 000,00"},
        {68, "30.09.2017", "", "", "14 000,00"},
        // 268/2025 from 1. 1. 2026: maintenance, divorce
        {2, "31.12.2025", "30000", "", "500,00"},
        {2, "01.01.2026", "30000", "", "3 000,00"},
        {2, "15.03.2026", "30000", "", "3 000,00"},
        {2, "31.12.2025", "80000", "", "800,00"},
        {2, "15.03.2026", "80000", "", "3 300,00"}, // 3 000 + 1 % of 30 000
        {2, "15.03.2026", "80005", "", "3 300,10"}, // base 80 010
        {2, "15.03.2026", "1250000", "", "15 000,00"},
        {2, "15.03.2026", "5000000", "", "15 000,00"},
        {54, "31.12.2025", "80000", "", "800,00"},
        {54, "01.01.2026", "80000", "", "3 300,00"},
        {74, "31.12.2025", "", "", "2 000,00"},
        {74, "01.01.2026", "", "", "2 000,00"},
        {75, "31.12.2025", "", "", "2 000,00"},
        {75, "01.01.2026", "", "", "5 000,00"},
        {32, "15.03.2026", "123456", "", "6 173,00"}, // 5 % of 123 460
        {32, "15.03.2026", "20001", "", "1 000,50"},
        {11, "15.03.2026", "1", "1", "22 000,00"},
    };
    for (const ProceedingsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.date << " " << c.amount << " " << c.count);
        const Added a = addProceedings(c.position, c.date, c.amount, c.count);
        ASSERT_TRUE(a.added) << a.message.toStdString();
        EXPECT_TRUE(a.message.isEmpty()) << a.message.toStdString(); // a figure's note is no dialog
        EXPECT_EQ(a.fee, amt(c.fee));
    }
}

TEST(CourtFeesCurrentLaw, WithoutADayTheFirstScheduleApplies)
{
    ProceedingsNumbers n;
    n.base = 20'000;
    EXPECT_DOUBLE_EQ(proceedingsFee(32, n).fee, 800);
    EXPECT_DOUBLE_EQ(proceedingsFee(69, n).fee, 3'000);
    EXPECT_TRUE(proceedingsFee(69, n).notes.isEmpty());
    EXPECT_DOUBLE_EQ(actFee(6, 3, QDate()).fee, 150);
}

// The amount field keeps what was typed; the row says what the fee was
// computed from, and names the provision that rounds it up to tens.
TEST(CourtFeesCurrentLaw, TheRowShowsTheBaseOfItsDay)
{
    const QString nbsp(QChar(0x00A0));
    const QString upToTens = QString::fromUtf8(" Kč, § 6 odst. 7");
    EXPECT_EQ(addProceedings(32, "31.12.2013", "123456").note, "základ 123" + nbsp + QString::fromUtf8("400 Kč"));
    EXPECT_EQ(addProceedings(32, "01.01.2014", "123456").note, "základ 123" + nbsp + "460" + upToTens);
    EXPECT_EQ(addProceedings(32, "01.01.2014", "123450").note, "základ 123" + nbsp + "450" + upToTens);
    EXPECT_EQ(addProceedings(32, "01.01.2014", "123450,01").note, "základ 123" + nbsp + "460" + upToTens);
    EXPECT_EQ(addProceedings(32, "01.01.2026", "123456").note, "základ 123" + nbsp + "460" + upToTens);
    EXPECT_TRUE(addProceedings(74, "01.01.2026").note.isEmpty()); // a fixed fee has no base
}

TEST(CourtFeesCurrentLaw, BaseRoundingIsExactOnTheDecimalForm)
{
    EXPECT_EQ(roundUpToTens(123456), 123460);
    EXPECT_EQ(roundUpToTens(123450), 123450);
    EXPECT_EQ(roundUpToTens(0.1), 10);
    EXPECT_EQ(roundUpToTens(0), 0);
    EXPECT_EQ(roundUpToTens(-15), -10);
    EXPECT_EQ(roundUpToTens(0.1 + 0.2 + 9.7), 10); // 10,000000000000002 is 10 on its decimal form
    EXPECT_EQ(percentBase(123456, QDate(2013, 12, 31)), 123400);
    EXPECT_EQ(percentBase(123456, QDate(2014, 1, 1)), 123460);
}

TEST(CourtFeesCurrentLaw, ActsAtBothSidesOfEachChange)
{
    struct Case {
        int position;
        const char* date;
        const char* count;
        const char* fee;
    };
    const Case cases[] = {
        {0, "31.08.2011", "1", "300,00"},
        {0, "01.09.2011", "1", "1 000,00"},
        {1, "01.09.2011", "1", "1 000,00"},
        {2, "01.09.2011", "1", "2 000,00"},
        {3, "01.09.2011", "1", "1 000,00"},
        {4, "31.08.2011", "1", "100,00"},
        {4, "01.09.2011", "1", "150,00"},
        {6, "31.08.2011", "3", "150,00"},
        {6, "01.09.2011", "3", "210,00"}, // 70 a page
        {7, "31.08.2011", "3", "45,00"},
        {7, "01.09.2011", "3", "60,00"}, // 20 a page
        {12, "01.09.2011", "2", "140,00"},
        {13, "01.09.2011", "2", "40,00"},
        {15, "31.08.2011", "2", "40,00"},
        {15, "01.09.2011", "2", "60,00"}, // 30 a page
        {16, "01.09.2011", "2", "60,00"},
        {17, "01.09.2011", "5", "30,00"}, // once per row
        {18, "01.09.2011", "1", "500,00"},
        {19, "31.08.2011", "1", "300,00"},
        {19, "01.09.2011", "1", "1 000,00"},
        {19, "31.12.2020", "1", "1 000,00"},
        {19, "01.01.2021", "1", "0,00"}, // item 36 repealed
        {20, "31.12.2020", "1", "500,00"},
        {20, "01.01.2021", "1", "0,00"},
        {21, "31.12.2020", "1", "100,00"},
        {21, "01.01.2021", "1", "0,00"},
        {22, "31.12.2013", "1", "1 000,00"},
        {22, "01.01.2014", "1", "0,00"}, // the listing of movables left the schedule
        {23, "01.09.2011", "1", "2 000,00"},
        {24, "01.09.2011", "1", "300,00"},
        {25, "31.08.2011", "1", "200,00"},
        {25, "01.09.2011", "1", "0,00"},
        {26, "01.09.2011", "1", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.date);
        const Added a = addAct(c.position, c.date, c.count);
        ASSERT_TRUE(a.added) << a.message.toStdString();
        EXPECT_TRUE(a.message.isEmpty());
        EXPECT_EQ(a.fee, amt(c.fee));
    }
}

TEST(CourtFeesCurrentLaw, ARowSaysWhatItsAmountRestsOn)
{
    // Read in the law's text, day included: nothing to say.
    EXPECT_TRUE(addProceedings(32, "31.12.2013", "123456").sourceNote.isEmpty());
    // The base rounded up to tens: 458/2011, read with its day.
    EXPECT_TRUE(addProceedings(32, "01.01.2014", "123456").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(32, "15.03.2026", "123456").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(2, "15.03.2026", "80000").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(75, "01.01.2026").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(64, "29.09.2017").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(64, "30.09.2017").sourceNote.isEmpty()); // 296/2017: day read in the Collection
    // The first schedule: the program's own figures, no note.
    EXPECT_TRUE(addProceedings(69, "31.08.2011").sourceNote.isEmpty());
    EXPECT_TRUE(addProceedings(74, "15.03.2026").sourceNote.isEmpty());
}

TEST(CourtFeesCurrentLaw, AnItemWithoutAFeeComputesZeroWithItsReason)
{
    struct Case {
        bool acts;
        int position;
        const char* date;
        const char* reasonPart;
    };
    const Case cases[] = {
        {false, 7, "15.03.2026", "§ 11 odst. 1"},
        {false, 23, "15.03.2026", "položka 21 bod 3"},
        {false, 53, "15.03.2026", "položka 22 bod 4"},
        {false, 9, "22.09.2023", "moratoria"},
        {false, proceedingsPosition("1.8.5"), "29.09.2017", "osvobozeno"},
        {true, 19, "15.03.2026", "255/2019"},
        {true, 22, "15.03.2026", "293/2013"},
        {true, 25, "15.03.2026", "neuvádí"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position);
        const Added a = c.acts ? addAct(c.position, c.date) : addProceedings(c.position, c.date);
        ASSERT_TRUE(a.added); // no refusal
        EXPECT_TRUE(a.message.isEmpty());
        EXPECT_EQ(a.fee, amt("0,00"));
        EXPECT_TRUE(a.sourceNote.contains(QString::fromUtf8(c.reasonPart))) << a.sourceNote.toStdString();
    }
}

TEST(CourtFeesCurrentLaw, ItemsAddedLaterExistFromTheirDay)
{
    const int kElectronicPaymentOrder = proceedingsPosition(kElectronicPaymentOrderCode);
    for (int position : {kElectronicPaymentOrder, proceedingsPosition(kDivorceByAgreementCode),
                         proceedingsPosition(kDivorceOtherCode)}) {
        SCOPED_TRACE(position);
        const Added before = addProceedings(position, "31.08.2011", "5000");
        EXPECT_FALSE(before.added);
        EXPECT_EQ(before.message, firstDayMessage(position));
        EXPECT_TRUE(addProceedings(position, "01.09.2011", "5000").added);
    }
    EXPECT_EQ(firstDayMessage(kElectronicPaymentOrder), paymentOrderBeforeItsDayMessage());

    // Every node added later: refused the day before its first day, added on it.
    const struct {
        const ChoiceTree& tree;
        int firstLater;
        QDate (*first)(int);
        QString (*message)(int);
        bool acts;
    } schedules[] = {
        {proceedingsSchedule(), kFirstScheduleProceedingsNodes, &firstDay, &firstDayMessage, false},
        {actsSchedule(), kFirstScheduleActsNodes, &actFirstDay, &actFirstDayMessage, true},
    };
    for (const auto& schedule : schedules) {
        for (int position = schedule.firstLater; position < schedule.tree.size(); ++position) {
            if (schedule.tree.isCategory(position))
                continue;
            SCOPED_TRACE(schedule.tree.node(position).outline.toStdString());
            const QDate first = schedule.first(position);
            ASSERT_TRUE(first.isValid());
            const Added refused = addItem(schedule.acts, position, cz::formatDate(first.addDays(-1)), "100000", "1");
            EXPECT_FALSE(refused.added);
            EXPECT_EQ(refused.message, schedule.message(position));
            EXPECT_TRUE(addItem(schedule.acts, position, cz::formatDate(first), "100000", "1").added);
        }
    }
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(firstDayMessage(proceedingsPosition("1.2.5.1")),
              QString::fromUtf8("Položku „návrh na vyhlášení všeobecného moratoria“ lze počítat až pro podání od 23.")
                  + nbsp + "9." + nbsp + "2023.");
    EXPECT_FALSE(firstDay(9).isValid()); // the nodes of the first schedule exist always
}

// The items the later schedules added, each figure at both sides of its day.
TEST(CourtFeesCurrentLaw, LaterItemsAtBothSidesOfTheirChanges)
{
    struct Case {
        bool acts;
        const char* code;
        const char* date;
        const char* amount;
        const char* count;
        const char* fee;
    };
    const Case cases[] = {
        {false, "1.2.2", "22.09.2023", "", "", "0,00"}, // not listed before item 9a
        {false, "1.2.2", "23.09.2023", "", "", "5 000,00"},
        {false, "1.2.1.4", "01.05.2015", "", "", "1 000,00"},
        {false, "1.2.4.1", "01.06.2021", "", "", "4 000,00"},
        {false, "1.2.4.2", "01.06.2021", "", "", "2 000,00"},
        {false, "1.2.4.3", "01.06.2021", "", "", "500,00"},
        {false, "1.2.5.1", "23.09.2023", "", "", "5 000,00"},
        {false, "1.2.5.2", "23.09.2023", "", "", "1 000,00"},
        {false, "1.2.5.3", "23.09.2023", "", "", "15 000,00"},
        {false, "1.2.5.4", "23.09.2023", "", "", "1 000,00"},
        {false, "1.2.5.5", "23.09.2023", "", "3", "3 000,00"}, // per copy served
        {false, "1.8.3", "01.09.2011", "200000", "", "2 000,00"},
        {false, "1.8.3", "31.12.2013", "200100", "", "2 010,00"},        // 1 % of 200 100 = 2 001, up to tens
        {false, "1.8.3", "01.01.2014", "200100", "", "2 001,00"},        // 1 % of 200 100
        {false, "1.8.3", "15.03.2026", "200001", "", "2 000,10"},        // 1 % of the base 200 010
        {false, "1.8.3", "15.03.2026", "300000000", "", "2 000 000,00"}, // § 6a odst. 7
        {false, "1.8.4", "01.09.2011", "", "", "2 000,00"},
        {false, "1.8.5", "29.09.2017", "", "", "0,00"}, // exempt until 296/2017
        {false, "1.8.5", "30.09.2017", "", "", "2 000,00"},
        {false, "1.8.6", "01.04.2012", "", "", "3 000,00"},
        {false, "1.8.6", "01.12.2016", "", "", "3 000,00"},
        {false, "1.8.7", "01.01.2014", "", "", "3 000,00"},
        {false, "1.8.8", "30.09.2017", "", "", "1 000,00"},
        {false, "1.9.1", "01.07.2024", "20000", "", "1 000,00"},
        {false, "1.9.1", "15.03.2026", "100000", "", "5 000,00"},
        {false, "1.9.1", "15.03.2026", "300000000", "", "4 100 000,00"}, // the scale of item 1, its own top
        {false, "1.9.2", "01.07.2024", "", "", "30 000,00"},
        {false, "2.3", "01.09.2012", "", "", "500,00"},
        {false, "3.3", "01.09.2011", "", "", "1 000,00"},
        {false, "4.1.6", "31.12.2025", "", "", "2 000,00"}, // by item 4 bod 1 c)
        {false, "4.1.6", "01.01.2026", "", "", "5 000,00"}, // by item 4a b)
        {false, "4.1.7", "01.01.2026", "", "", "3 000,00"},
        {false, "4.1.8", "01.01.2013", "250000", "", "5 000,00"},
        {false, "4.1.8", "31.12.2013", "250100", "", "5 010,00"}, // 2 % of 250 100 = 5 002, up to tens
        {false, "4.1.8", "01.01.2014", "250100", "", "5 002,00"},
        {false, "4.1.8", "15.03.2026", "250001", "", "5 000,20"}, // 2 % of the base 250 010
        {false, "4.1.8", "15.03.2026", "6000000", "", "100 000,00"},
        {true, "18", "01.09.2011", "", "1", "300,00"},
        {true, "19", "07.06.2016", "", "1", "500,00"},
        {true, "20", "01.09.2011", "", "3", "150,00"},
        {true, "21", "01.09.2011", "", "2", "200,00"},
        {true, "22", "01.01.2014", "", "1", "2 000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.date << " " << c.amount);
        const int position = positionOf(c.acts ? actsSchedule() : proceedingsSchedule(), c.code);
        const Added a = addItem(c.acts, position, QString::fromLatin1(c.date), c.amount, c.count);
        ASSERT_TRUE(a.added) << a.message.toStdString();
        EXPECT_EQ(a.fee, amt(c.fee));
    }
    // What the item stands for is said beside the amount.
    EXPECT_TRUE(addProceedings(9, "23.09.2023").sourceNote.contains(QString::fromUtf8("položka 9a bod 1")));
    EXPECT_TRUE(addProceedings(proceedingsPosition("4.1.7"), "01.01.2026")
                    .sourceNote.contains(QString::fromUtf8("§ 11 odst. 3")));
}

TEST(CourtFeesCurrentLaw, TheDivorceItemsStandAfterTheOlderPositions)
{
    const ChoiceTree& t = proceedingsSchedule();
    const int kElectronicPaymentOrder = proceedingsPosition(kElectronicPaymentOrderCode);
    EXPECT_EQ(kElectronicPaymentOrder, 72);
    EXPECT_TRUE(t.isCategory(proceedingsPosition(kDivorceCategoryCode)));
    EXPECT_EQ(t.description(proceedingsPosition(kDivorceOtherCode)),
              QString::fromUtf8("návrh na zahájení řízení o rozvod manželství - v ostatních případech"));
    EXPECT_EQ(t.node(kElectronicPaymentOrder).outline, QStringLiteral("5"));
    EXPECT_EQ(t.node(71).text, QString::fromUtf8("za žalobu pro zmatečnost"));
}

TEST(CourtFeesCurrentLaw, TheLegalStateListsEveryDatedRow)
{
    const QList<LawTable> tables = lawTables();
    const auto listed = [&](const QDate& from, const char* law, const char* mark) {
        for (const LawTable& t : tables)
            for (const LawTableRow& r : t.rows)
                if (r.from == from && r.law == QString::fromUtf8(law) && r.mark == QString::fromUtf8(mark))
                    return true;
        return false;
    };
    for (const QList<NodeVersion>* versions : {&proceedingsVersions(), &actsVersions()})
        for (const NodeVersion& v : *versions) {
            SCOPED_TRACE(testing::Message() << v.code << " " << v.law);
            EXPECT_TRUE(v.law && *v.law && v.mark && *v.mark);
            EXPECT_TRUE(listed(v.from, v.law, v.mark));
        }
    bool rounding = false;
    for (const LawTable& t : tables)
        for (const LawTableRow& r : t.rows)
            rounding = rounding
                       || (r.from == QDate(2014, 1, 1) && r.law.contains(QStringLiteral("§ 6 odst. 7"))
                           && r.law.contains(QStringLiteral("458/2011")) && r.mark == QStringLiteral("VERIFIED"));
    EXPECT_TRUE(rounding);
}
