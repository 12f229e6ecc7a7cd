#pragma once
// The month view of the deadline calendars: six weeks of day cells with the
// bars of the deadlines, the holiday cells marked and their names in a
// balloon. It paints what a CalendarState holds; the page logic fills it.

#include "deadlines/ui/calendarview.h"

class MonthView : public CalendarView {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent = nullptr);

    static constexpr int kFirstYear = 1945;
    static constexpr int kLastYear = 2050;

    // Marks the holidays of the holiday table (the deadline calendar does,
    // the period's does not).
    void setHolidayMarks(bool on) { m_holidayMarks = on; }
    void setMaxBarsPerCell(int lanes) { m_lanes = lanes; }

    QDate month() const { return m_month; } // the 1st of the month shown
    void setMonth(const QDate& day);        // within 1945 … 2050

    // The day under a point of the widget; null outside the day cells.
    QDate dateAt(const QPoint& pos) const;
    // The balloon of a day: title and text, empty when the day has none.
    struct Balloon {
        QString title;
        QString text;
    };
    Balloon balloonAt(const QDate& date) const;

    QSize sizeHint() const override { return {560, 420}; }
    QSize minimumSizeHint() const override { return {420, 300}; }

signals:
    void monthChanged(const QDate& month);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    QRect prevRect() const override;
    QRect nextRect() const override;
    void moveByMonths(int months) override;
    int monthsPerPage() const override { return 1; }
    bool showToday() override;

private:
    QRect titleRect() const;
    QRect cellRect(int row, int column) const;

    QDate m_month;
    bool m_holidayMarks = false;
    int m_lanes = 2;
};
