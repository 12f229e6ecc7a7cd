#include "testsupport.h"
#include "widgets/datepicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

TEST(DatePicker, DateIsReadFromTheFreeText)
{
    struct Case {
        const char* text;
        QDate date;
    } const cases[] = {
        {"1.2.2010", QDate(2010, 2, 1)},
        {"01.02.2010", QDate(2010, 2, 1)},
        {" 1. 2. 2010 ", QDate(2010, 2, 1)},
        {"29.2.2012", QDate(2012, 2, 29)},
        {"29.2.2011", QDate()},
        {"", QDate()},
        {"zítra", QDate()},
        {"1.13.2010", QDate()},
    };
    DatePicker picker;
    for (const Case& c : cases) {
        picker.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(picker.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(picker.date(), c.date) << c.text;
        EXPECT_EQ(picker.date().isNull(), c.date.isNull()) << c.text;
    }
}

TEST(DatePicker, SetDateWritesTheProgramsFormatAndANullDateEmpties)
{
    DatePicker picker;
    QStringList changes;
    QObject::connect(&picker, &DatePicker::textChanged, [&](const QString& t) { changes << t; });
    picker.setDate(QDate(2009, 3, 7));
    EXPECT_EQ(picker.text(), "07.03.2009");
    picker.setDate(QDate());
    EXPECT_EQ(picker.text(), "");
    picker.setText("x");
    picker.clear();
    EXPECT_EQ(changes, QStringList({"07.03.2009", "", "x", ""}));
    picker.lineEdit()->insert("5");
    EXPECT_EQ(changes.last(), "5"); // typing is a change too
}

TEST(DatePicker, CalendarOpensOnTheTextsDateAndPickingWritesIt)
{
    DatePicker picker;
    picker.show();
    QList<QDate> picked;
    QStringList changes;
    QObject::connect(&picker, &DatePicker::datePicked, [&](const QDate& d) { picked << d; });
    QObject::connect(&picker, &DatePicker::textChanged, [&](const QString& t) { changes << t; });

    picker.setText("5.3.2011");
    picker.showCalendar();
    ASSERT_TRUE(picker.isCalendarVisible());
    EXPECT_EQ(picker.calendar()->selectedDate(), QDate(2011, 3, 5));
    EXPECT_EQ(picker.calendar()->firstDayOfWeek(), Qt::Monday);

    emit picker.calendar()->clicked(QDate(2011, 4, 1));
    EXPECT_FALSE(picker.isCalendarVisible());
    EXPECT_EQ(picker.text(), "01.04.2011");
    EXPECT_EQ(picked, QList<QDate>({QDate(2011, 4, 1)}));
    EXPECT_EQ(changes.last(), "01.04.2011");

    picker.setText("nic");
    picker.showCalendar();
    EXPECT_EQ(picker.calendar()->selectedDate(), QDate::currentDate());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(picker.calendar(), &esc);
    EXPECT_FALSE(picker.isCalendarVisible());
    EXPECT_EQ(picker.text(), "nic");
    EXPECT_EQ(picked.size(), 1);
}

TEST(DatePicker, AltDownAndF4OpenTheCalendar)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool opens;
    } cases[] = {
        {Qt::Key_F4, Qt::NoModifier, true},
        {Qt::Key_Down, Qt::AltModifier, true},
        {Qt::Key_Down, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        DatePicker picker;
        picker.show();
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(picker.lineEdit(), &key);
        EXPECT_EQ(picker.isCalendarVisible(), c.opens) << c.key;
    }
}

} // namespace
