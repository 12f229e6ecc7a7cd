#pragma once
// What the month view and the year view do alike: they show one
// CalendarState, take the focus and page with the arrows "◀" and "▶" of
// their title.

#include "deadlines/calendar.h"

#include <QWidget>

class QPainter;

class CalendarView : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent = nullptr);

    void setCalendar(const deadlines::CalendarState* calendar);

protected:
    // Where the arrows are drawn.
    virtual QRect prevRect() const = 0;
    virtual QRect nextRect() const = 0;
    // Shows the months `months` later (earlier when negative). A click on an
    // arrow and the keys Left and Right move by one month, Page Up and Page
    // Down by monthsPerPage().
    virtual void moveByMonths(int months) = 0;
    virtual int monthsPerPage() const = 0;
    // Home: shows today's month where the view does so (true), or leaves
    // the key to the widget.
    virtual bool showToday() { return false; }

    void paintArrows(QPainter& painter) const;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    const deadlines::CalendarState* m_calendar = nullptr;
};
