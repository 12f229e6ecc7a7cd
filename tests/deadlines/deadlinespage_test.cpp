// The page "Lhůtník" in the window: the triggers, the calendars it paints
// from, the clearing, the switch of views, the list and the .ics hand-over.
#include "deadlines/ui/deadlinespage.h"
#include "deadlines/ui/monthview.h"
#include "deadlines/ui/yearview.h"
#include "pagefixture.h"
#include "widgets/datepicker.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace deadlines;

namespace {

struct DeadlinesPageTest : PageHarness<DeadlinesPage>, ::testing::Test {
    DeadlinesPageTest()
    {
        page.resize(1100, 640);
        page.prepareFirstActivation();
        page.resetInputs();
    }
    // Fills one of the two deadline rows. `which` 1 or 2 is appended to the combo, event-date and
    // count names. The suspension pickers are not numbered that way: deadline 1 uses dtStaveni1/2
    // and deadline 2 uses dtStaveni3/4. The count is typed last, so the other inputs are already
    // in place when it is set.
    void fill(int which, int type, const char* count, const char* event, const char* from = "", const char* to = "")
    {
        const QByteArray n = QByteArray::number(which);
        get<QComboBox>(("cbTypLhuty" + n).constData())->setCurrentIndex(type);
        get<DatePicker>(("dtLhutnikStartDate" + n).constData())->setText(QString::fromUtf8(event));
        get<DatePicker>(which == 1 ? "dtStaveni1" : "dtStaveni3")->setText(QString::fromUtf8(from));
        get<DatePicker>(which == 1 ? "dtStaveni2" : "dtStaveni4")->setText(QString::fromUtf8(to));
        get<QLineEdit>(("edLhutnik" + n).constData())->setText(QString::fromUtf8(count));
    }
    // Any `which` other than 1 reads deadline 2's result field.
    QString result(int which) { return get<QLineEdit>(which == 1 ? "edKonecLhuty1" : "edKonecLhuty2")->text(); }
    // Returns an empty array when the file cannot be opened, so a missing file fails the
    // `contains` checks instead of throwing.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(DeadlinesPageTest, FirstActivationAndReset)
{
    EXPECT_EQ(page.subPager()->objectName(), QStringLiteral("pagerLhutnik"));
    EXPECT_EQ(page.deadlineTabs()->objectName(), QStringLiteral("pagerLhuta"));
    EXPECT_EQ(page.subPager()->tabText(3), QStringLiteral("Související předpisy"));
    EXPECT_EQ(page.helpTopic(0), 9);
    EXPECT_EQ(page.helpTopic(1), 10);
    // The focus target for view 0 is a child of the rbgPohled group, not the group itself.
    EXPECT_EQ(page.focusTarget(0, true)->parentWidget(), get<QWidget>("rbgPohled"));
    EXPECT_EQ(page.focusTarget(1, false), get<DatePicker>("dtpStart"));
    EXPECT_TRUE(shown("PlannerMonthView1"));
    EXPECT_FALSE(shown("PlannerCalendarGroup1"));
    EXPECT_EQ(get<QComboBox>("cbTypLhuty2")->currentText(), QStringLiteral("Lhůta podle dnů"));
    EXPECT_EQ(get<DatePicker>("dtLhutnikStartDate1")->date(), QDate::currentDate());
    EXPECT_TRUE(get<QLineEdit>("edLhutnik1")->text().isEmpty());
    // The holiday list opens at the current year.
    EXPECT_EQ(get<QSpinBox>("spinSeznam")->value(), QDate::currentDate().year());
    // Setting the spin box rebuilds the table at once. In 2008, row 1 is 24 March, the Monday
    // after that year's Easter Sunday of 23 March.
    get<QSpinBox>("spinSeznam")->setValue(2008);
    EXPECT_EQ(get<QTableWidget>("grdSeznamSvatku")->item(1, 0)->text(), QStringLiteral("24.03."));
    // The year view holds the holiday marks of its months.
    EXPECT_FALSE(page.deadlineCalendar().marks.isEmpty());
    EXPECT_EQ(get<QLabel>("lbKonecLhuty1")->text(), resultCaption(false));
}

TEST_F(DeadlinesPageTest, TypingComputesAndDrawsBothDeadlines)
{
    fill(1, 0, "10", "1.3.2013", "5.3.2013", "7.3.2013");
    EXPECT_EQ(result(1), QStringLiteral("čtvrtek, 14.03.2013"));
    EXPECT_EQ(get<QLabel>("lbKonecLhuty1")->text(), resultCaption(true));
    EXPECT_TRUE(get<QLineEdit>("edKonecLhuty1")
                    ->toolTip()
                    .contains(QStringLiteral("stavění lhůty 05.03.2013 – 07.03.2013: 3 dny")));
    // The month view follows the event date of deadline 1 and jumps to March 2013.
    EXPECT_EQ(get<MonthView>("PlannerMonthView1")->month(), QDate(2013, 3, 1));
    fill(2, 2, "1", "30.4.2014");
    // With type index 2 and a count of 1, the end moves from 30.4. to 30.5.2014, one calendar
    // month later.
    EXPECT_EQ(result(2), QStringLiteral("pátek, 30.05.2014"));
    // Both deadlines are drawn together, and the calendar holds four bars.
    EXPECT_EQ(page.deadlineCalendar().bars.size(), 4);

    // Enter in an empty count: deadline 1 puts its caption back and keeps
    // its result; deadline 2 does nothing.
    get<QLineEdit>("edLhutnik1")->clear();
    QTest::keyClick(get<QLineEdit>("edLhutnik1"), Qt::Key_Return);
    EXPECT_EQ(get<QLabel>("lbKonecLhuty1")->text(), resultCaption(false));
    EXPECT_EQ(result(1), QStringLiteral("čtvrtek, 14.03.2013"));
    get<QLineEdit>("edLhutnik2")->clear();
    QTest::keyClick(get<QLineEdit>("edLhutnik2"), Qt::Key_Return);
    EXPECT_EQ(get<QLabel>("lbKonecLhuty2")->text(), resultCaption(true));

    // Deadline 1 again starts the calendar afresh; deadline 2 keeps its text.
    get<QLineEdit>("edLhutnik1")->setText(QStringLiteral("10"));
    // Four bars drop to three, so deadline 2's bars are gone even though its result text is still
    // shown.
    EXPECT_EQ(page.deadlineCalendar().bars.size(), 3);
    EXPECT_EQ(result(2), QStringLiteral("pátek, 30.05.2014"));

    page.clearDeadlineCalendar();
    EXPECT_TRUE(page.deadlineCalendar().bars.isEmpty());
    EXPECT_TRUE(result(1).isEmpty());
    // Index -1 means no type is selected at all, not the first item.
    EXPECT_EQ(get<QComboBox>("cbTypLhuty1")->currentIndex(), -1);
    EXPECT_TRUE(get<DatePicker>("dtStaveni4")->text().isEmpty());
    EXPECT_EQ(get<QLabel>("lbKonecLhuty1")->text(), resultCaption(true));
}

// The year view opens at the month of deadline 1's event. Holiday marks must be present in it
// again after the switch.
TEST_F(DeadlinesPageTest, SwitchingViewsCarriesTheDateAndBringsHolidaysBack)
{
    fill(1, 0, "5", "20.12.2013");
    page.chooseView(0, 1);
    EXPECT_FALSE(shown("PlannerMonthView1"));
    EXPECT_TRUE(get<YearView>("PlannerCalendarGroup1")->isEnabled());
    EXPECT_EQ(get<YearView>("PlannerCalendarGroup1")->start(), QDate(2013, 12, 1));
    const DayMarks* newYear = page.deadlineCalendar().markOn(QDate(2014, 1, 1));
    ASSERT_NE(newYear, nullptr);
    EXPECT_EQ(newYear->tag, kHolidayMarkTag);
    EXPECT_EQ(page.deadlineCalendar().markOn(QDate(2013, 12, 25))->colour, colour::Green);
    // PageDown moves the year view on by twelve months. Switching back carries that date over, so
    // the month view shows December 2014.
    QTest::keyClick(get<YearView>("PlannerCalendarGroup1"), Qt::Key_PageDown);
    page.chooseView(0, 0);
    EXPECT_EQ(get<MonthView>("PlannerMonthView1")->month(), QDate(2014, 12, 1));
}

TEST_F(DeadlinesPageTest, HolidayBalloonAndList)
{
    // The balloon text joins the two names of 1 January with "\r", the same form
    // HolidayTable::nameAt gives. The second month view gives no holiday text for the same day.
    const MonthView::Balloon b = get<MonthView>("PlannerMonthView1")->balloonAt(QDate(2010, 1, 1));
    EXPECT_EQ(b.title, QStringLiteral("Státní svátky a dny pracovního klidu"));
    EXPECT_EQ(b.text, QStringLiteral("Den obnovy samostatného českého státu\rNový rok"));
    EXPECT_TRUE(get<MonthView>("PlannerMonthView2")->balloonAt(QDate(2010, 1, 1)).text.isEmpty());
    auto* spin = get<QSpinBox>("spinSeznam");
    spin->setValue(2016);
    // 2016 is the first year with Good Friday, giving 13 rows. The far older list of 1975 has 7
    // rows.
    EXPECT_EQ(get<QTableWidget>("grdSeznamSvatku")->rowCount(), 13);
    EXPECT_EQ(get<QTableWidget>("grdSeznamSvatku")->item(1, 1)->text(), QStringLiteral("Velký pátek"));
    spin->setValue(1975);
    EXPECT_EQ(get<QTableWidget>("grdSeznamSvatku")->rowCount(), 7);
    // The arrows change the year; typing does not.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_1);
    EXPECT_EQ(spin->value(), 1976);
}

// The period counts both end days, so 1.1. to 3.1.2014 gives "3 dny".
TEST_F(DeadlinesPageTest, PeriodLengthAndItsClearing)
{
    get<DatePicker>("dtpStart")->setText(QStringLiteral("1.1.2014"));
    get<DatePicker>("dtpEnd")->setText(QStringLiteral("3.1.2014"));
    EXPECT_EQ(get<QLineEdit>("edPocetDni")->text(), QStringLiteral("3 dny"));
    EXPECT_EQ(get<QLabel>("HTMLabel8")->text(), periodCaption(true));
    EXPECT_FALSE(page.periodCalendar().bars.at(0).fixed);
    // An end before the start does not replace the last valid count; the text stays at three days.
    get<DatePicker>("dtpEnd")->setText(QStringLiteral("1.12.2013"));
    EXPECT_EQ(get<QLineEdit>("edPocetDni")->text(), QStringLiteral("3 dny"));
    page.clearPeriodCalendar();
    EXPECT_TRUE(get<QLineEdit>("edPocetDni")->text().isEmpty());
    EXPECT_TRUE(page.periodCalendar().bars.isEmpty());
}

TEST_F(DeadlinesPageTest, SavesTheDeadlineToACalendarFile)
{
    QTemporaryDir dir;
    QString asked;
    // The hook stands in for the file dialog. It records the suggested name and returns the path
    // to write, so the test runs without user interaction.
    page.askIcsFile = [&](const QString& suggested) {
        asked = suggested;
        return dir.filePath(QStringLiteral("lhuta.ics"));
    };
    auto* save = get<QPushButton>("btnUlozitLhutu1");
    // Saving stays disabled until deadline 1 has a result.
    EXPECT_FALSE(save->isEnabled());
    fill(1, 0, "15", "15.1.2014");
    ASSERT_TRUE(save->isEnabled());
    save->click();
    // The suggested name is the deadline's label followed by its end date: 15.1. plus 15 days is
    // 2014-01-30, the same date as DTSTART.
    EXPECT_EQ(asked, QStringLiteral("Lhůta 1 2014-01-30.ics"));
    QFile file(dir.filePath(QStringLiteral("lhuta.ics")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("DTSTART;VALUE=DATE:20140130\r\n"));

    // A path in a missing folder makes the save return false and post exactly one message.
    EXPECT_FALSE(page.saveToCalendar(1, dir.filePath(QStringLiteral("no/such/folder.ics"))));
    ASSERT_EQ(messages.entries().size(), 1);
}

TEST_F(DeadlinesPageTest, TheYearViewPaintsBothDeadlinesAndTheHolidays)
{
    // Deadline 2 with a suspension is painted too, beside deadline 1 and a
    // holiday that no computation wipes.
    fill(1, 0, "10", "1.3.2013", "5.3.2013", "7.3.2013");
    get<QLineEdit>("edLhutaNazev2")->setText(QStringLiteral("Odvolání"));
    fill(2, 0, "20", "15.3.2013", "20.3.2013", "22.3.2013");
    // The page must be shown and events processed before grab(), so that the year view has laid
    // out and painted its cells.
    page.show();
    page.chooseView(0, 1);
    auto* year = get<YearView>("PlannerCalendarGroup1");
    QApplication::processEvents();
    const QImage picture = year->grab().toImage();
    // How many pixels of the day's cell have the colour.
    auto pixels = [&](const QDate& day, quint32 colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (year->dateAt(QPoint(x, y)) == day && (picture.pixel(x, y) & 0xFFFFFF) == colour)
                    ++n;
        return n;
    };
    EXPECT_GT(pixels(QDate(2013, 3, 6), colour::Red), 0);     // deadline 1's suspension
    EXPECT_GT(pixels(QDate(2013, 3, 12), colour::Green), 0);  // deadline 1 running
    EXPECT_GT(pixels(QDate(2013, 3, 21), colour::Red), 0);    // deadline 2's suspension
    EXPECT_GT(pixels(QDate(2013, 3, 26), colour::Purple), 0); // deadline 2 running
    // 8 May 2013 falls outside both deadlines. It keeps the holiday colour, showing that drawing
    // the deadlines did not wipe the holiday marks.
    EXPECT_GT(pixels(QDate(2013, 5, 8), colour::HolidayMark), 0);
    EXPECT_EQ(pixels(QDate(2013, 4, 24), colour::Purple), 0); // after deadline 2's end
}

TEST_F(DeadlinesPageTest, ARefusedCountEmptiesTheResultAndTellsWhy)
{
    fill(1, 0, "10", "1.3.2013");
    // Deadline 2 runs from 1.3. for five days. It survives while deadline 1's count is refused and
    // shows that only deadline 1's drawing is taken away.
    fill(2, 0, "5", "1.3.2013");
    ASSERT_EQ(result(1), QStringLiteral("pondělí, 11.03.2013"));
    auto* save = get<QPushButton>("btnUlozitLhutu1");
    auto* why = get<QLabel>("lbOdmitnutiLhuty1");
    ASSERT_TRUE(save->isEnabled());
    EXPECT_TRUE(why->isHidden());
    // Two refused counts are tried: one with a decimal comma and one with a letter in place of a
    // digit. Each is checked both while typing and after Enter, and every case must empty the
    // result, disable saving and show the reason.
    for (const char* count : {"1,5", "3O"}) {
        SCOPED_TRACE(count);
        // Typed, and again with Enter.
        for (bool enter : {false, true}) {
            get<QLineEdit>("edLhutnik1")->setText(QString::fromUtf8(count));
            if (enter)
                QTest::keyClick(get<QLineEdit>("edLhutnik1"), Qt::Key_Return);
            EXPECT_TRUE(result(1).isEmpty());
            EXPECT_FALSE(save->isEnabled());
            EXPECT_FALSE(why->isHidden());
            EXPECT_EQ(why->text(), QStringLiteral("Počet jednotek musí být celé nezáporné číslo, ne '%1'.")
                                       .arg(QString::fromUtf8(count)));
            // Nothing of deadline 1 stays drawn; deadline 2 does.
            for (const Bar& b : page.deadlineCalendar().bars)
                EXPECT_EQ(b.tag, 2);
            // 4 March lies inside deadline 2 and keeps its purple mark. 8 March lies inside
            // deadline 1's former span (ending 11.3.) but after deadline 2's end, so a null mark
            // there shows that deadline 1 left nothing behind.
            ASSERT_NE(page.deadlineCalendar().markOn(QDate(2013, 3, 4)), nullptr);
            EXPECT_EQ(page.deadlineCalendar().markOn(QDate(2013, 3, 4))->colour, colour::Purple);
            EXPECT_EQ(page.deadlineCalendar().markOn(QDate(2013, 3, 8)), nullptr);
        }
    }
    // A reversed suspension is told in the same place.
    fill(1, 0, "10", "1.3.2013", "7.3.2013", "5.3.2013");
    EXPECT_TRUE(result(1).isEmpty());
    EXPECT_EQ(why->text(), QStringLiteral("Konec stavění lhůty (05.03.2013) je před jeho počátkem (07.03.2013)."));
    // A good count brings the result back and the message goes.
    fill(1, 0, "10", "1.3.2013");
    EXPECT_EQ(result(1), QStringLiteral("pondělí, 11.03.2013"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(why->isHidden());
}

TEST_F(DeadlinesPageTest, TheCaptionsAreOfThePagesHeadingSize)
{
    fill(1, 0, "10", "1.3.2013");
    get<DatePicker>("dtpStart")->setText(QStringLiteral("1.1.2014"));
    get<DatePicker>("dtpEnd")->setText(QStringLiteral("3.1.2014"));
    QLabel normal(QStringLiteral("Konec lhůty:"));
    for (const char* name : {"lbKonecLhuty1", "lbKonecLhuty2", "HTMLabel8"}) {
        SCOPED_TRACE(name);
        auto* caption = get<QLabel>(name);
        // Each caption uses the page's own point size in bold. Its height must stay under one and
        // a half times a plain label, so no heading font is applied on top.
        EXPECT_EQ(caption->font().pointSizeF(), page.font().pointSizeF());
        EXPECT_TRUE(caption->font().bold());
        EXPECT_LT(caption->sizeHint().height(), normal.sizeHint().height() * 3 / 2);
    }
}

TEST_F(DeadlinesPageTest, WhatIsTypedGoesIntoTheCalculationAndComesBackFromIt)
{
    // The reset's defaults are nobody's input.
    EXPECT_EQ(calc.deadlines, (std::array<Calculation::DeadlineTexts, 2>{}));
    EXPECT_FALSE(calc.isModified());

    fill(2, 0, "15", "15.1.2014", "20.1.2014", "22.1.2014");
    get<QLineEdit>("edLhutaNazev2")->setText(QStringLiteral("Odpor"));
    get<DatePicker>("dtpEnd")->setText(QStringLiteral("3.1.2014"));
    // The seven texts of a deadline, in this order: type index as text, count, event date, name,
    // suspension start, suspension end, and a last field left empty here.
    EXPECT_EQ(calc.deadlines[1],
              (Calculation::DeadlineTexts{"0", "15", "15.1.2014", "Odpor", "20.1.2014", "22.1.2014", ""}));
    EXPECT_EQ(calc.deadlines[0], Calculation::DeadlineTexts());
    EXPECT_EQ(calc.periodEnd, QStringLiteral("3.1.2014"));
    EXPECT_TRUE(calc.isModified());

    // An opened document: another page of the same kind shows it, computed.
    PageHarness<DeadlinesPage> other;
    other.page.prepareFirstActivation();
    other.page.resetInputs();
    // The texts are copied into a fresh harness's calculation. periodStart is set by hand because
    // the first page only had its end typed.
    other.calc.deadlines = calc.deadlines;
    other.calc.periodStart = QStringLiteral("1.1.2014");
    other.calc.periodEnd = calc.periodEnd;
    other.page.refreshFromCalculation();
    EXPECT_EQ(other.get<QLineEdit>("edLhutaNazev2")->text(), QStringLiteral("Odpor"));
    EXPECT_EQ(other.get<DatePicker>("dtStaveni4")->text(), QStringLiteral("22.1.2014"));
    // The second page computes its own result from the stored texts and must reach the same end as
    // the first page.
    EXPECT_EQ(other.get<QLineEdit>("edKonecLhuty2")->text(), result(2));
    EXPECT_FALSE(result(2).isEmpty());
    EXPECT_EQ(other.get<QLineEdit>("edPocetDni")->text(), QStringLiteral("3 dny"));
    EXPECT_EQ(other.calc.deadlines, calc.deadlines); // showing it changes nothing
}

TEST_F(DeadlinesPageTest, TheCalendarFileNamesTheMatterAndTheNameAsTypedNow)
{
    QTemporaryDir dir;
    calc.client = QStringLiteral("Novák");
    calc.subject = QStringLiteral("Smlouva o dílo");
    fill(1, 0, "15", "15.1.2014");
    // Typed after the computation, not confirmed by Tab.
    get<QLineEdit>("edLhutaNazev1")->setText(QStringLiteral("Odvolání"));
    QString asked;
    page.askIcsFile = [&](const QString& suggested) {
        asked = suggested;
        return dir.filePath(QStringLiteral("a.ics"));
    };
    get<QPushButton>("btnUlozitLhutu1")->click();
    EXPECT_EQ(asked, QString::fromUtf8("Odvolání 2014-01-30.ics"));
    // Removing CRLF followed by a space undoes iCalendar line folding, so long SUMMARY,
    // DESCRIPTION and UID lines can be matched whole.
    const QString first = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("a.ics")))).remove("\r\n ");
    EXPECT_TRUE(first.contains(QStringLiteral("\r\nSUMMARY:Odvolání\r\n")));
    EXPECT_TRUE(first.contains(QStringLiteral("DESCRIPTION:Klient: Novák\\nVěc: Smlouva o dílo")));
    // The UID is derived from the deadline number and the matter (client and subject), not from
    // the count or the date. That is why it stays the same across the two exports.
    const QString uid = deadlineUid(1, IcsMatter{calc.client, calc.subject});
    EXPECT_TRUE(first.contains(QStringLiteral("\r\nUID:") + uid + QStringLiteral("\r\n")));

    // Exported again after a change of the count: the same event, updated.
    get<QLineEdit>("edLhutnik1")->setText(QStringLiteral("20"));
    ASSERT_TRUE(page.saveToCalendar(1, dir.filePath(QStringLiteral("b.ics"))));
    const QString second = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("b.ics")))).remove("\r\n ");
    EXPECT_TRUE(second.contains(QStringLiteral("\r\nUID:") + uid + QStringLiteral("\r\n")));
    // After the count changes to 20 days, the event moves from 15.1. to 4.2.2014 while keeping the
    // same UID.
    EXPECT_TRUE(second.contains(QStringLiteral("DTSTART;VALUE=DATE:20140204")));
}
