// How the inputs follow the chosen item, and the start-up and reset states.
#include "courtfees/courtfeeslogic.h"

#include "testsupport.h"

#include <QList>

using namespace courtfees;

TEST(CourtFeeChoices, ProceedingsInputsFollowTheChoice)
{
    struct Case {
        int position;
        bool enabled;
        bool amountShown;
        const char* amountLabel;
        bool countShown;
        const char* countLabel;
    };
    const Case cases[] = {
        {51, false, false, "Částka:", false, "Počet:"}, // "opravné prostředky"
        {11, true, true, "Počet nemovitostí:", true, "Počet podniků:"},
        {2, true, true, "Částka:", false, "Počet:"},
        {34, true, true, "Počet nemovitostí:", true, "Počet podniků:"},
        {14, true, false, "Částka:", true, "Počet:"},
        {60, true, false, "Částka:", true, "Počet:"},
        {54, true, true, "Částka:", false, "Počet:"},
        {6, true, false, "Částka:", false, "Počet:"},
        {21, true, false, "Částka:", false, "Počet:"},
    };
    // One form through all the choices: each choice sets everything anew.
    ProceedingsForm form = startProceedingsForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        chooseProceedings(form, c.position);
        EXPECT_EQ(form.position, c.position);
        EXPECT_EQ(form.enabled, c.enabled);
        EXPECT_EQ(form.amountShown, c.amountShown);
        EXPECT_EQ(form.amountLabel, QString::fromUtf8(c.amountLabel));
        EXPECT_EQ(form.countShown, c.countShown);
        EXPECT_EQ(form.countLabel, QString::fromUtf8(c.countLabel));
    }
    // Every position: shown fields by the rules of the fee table.
    const QList<int> amountItems{2, 13, 19, 26, 32, 39, 54, 58, 72};
    const QList<int> countItems{14, 15, 59, 60};
    for (int p = 0; p < 73; ++p) {
        chooseProceedings(form, p);
        EXPECT_EQ(form.amountShown, amountItems.contains(p) || p == 11 || p == 34) << p;
        EXPECT_EQ(form.countShown, countItems.contains(p) || p == 11 || p == 34) << p;
    }
}

TEST(CourtFeeChoices, ActsCountFollowsTheChoice)
{
    ActsForm form = startActsForm();
    for (int p = 0; p < 27; ++p) {
        chooseAct(form, p);
        const bool counted = (p >= 6 && p <= 13) || p == 15 || p == 16;
        EXPECT_EQ(form.countShown, counted) << p;
        EXPECT_EQ(form.enabled, p != 5 && p != 14) << p;
    }
}

TEST(CourtFeeChoices, StartAndResetStates)
{
    // After the first activation and the reset: the proceedings count was set
    // to "1" and then emptied; the acts count keeps its "1".
    const ProceedingsForm p0 = startProceedingsForm();
    EXPECT_EQ(p0.position, -1);
    EXPECT_FALSE(p0.amountShown);
    EXPECT_FALSE(p0.countShown);
    EXPECT_TRUE(p0.count.isEmpty());
    const ActsForm a0 = startActsForm();
    EXPECT_FALSE(a0.countShown);
    EXPECT_EQ(a0.count, QStringLiteral("1"));

    ProceedingsForm p = p0;
    chooseProceedings(p, 11);
    p.date = QStringLiteral("1.1.2010");
    p.amount = QStringLiteral("2");
    p.count = QStringLiteral("3");
    p.note = QStringLiteral("x");
    resetProceedingsForm(p);
    EXPECT_EQ(p.position, -1);
    EXPECT_TRUE(p.date.isEmpty() && p.amount.isEmpty() && p.count.isEmpty() && p.note.isEmpty());
    EXPECT_FALSE(p.amountShown);
    // what the reset does not touch stays as the last choice left it
    EXPECT_TRUE(p.countShown);
    EXPECT_EQ(p.countLabel, QString::fromUtf8("Počet podniků:"));

    ActsForm a = a0;
    chooseAct(a, 14);
    a.date = QStringLiteral("1.1.2010");
    a.count = QStringLiteral("7");
    a.note = QStringLiteral("y");
    resetActsForm(a);
    EXPECT_EQ(a.position, -1);
    EXPECT_TRUE(a.date.isEmpty() && a.note.isEmpty());
    EXPECT_EQ(a.count, QStringLiteral("7"));
    EXPECT_FALSE(a.enabled);
}
