#pragma once
// The year view of the deadline calendars: twelve months, four columns by
// three rows, from a chosen month on; each coloured day shows the mark the
// CalendarState holds for it, with the holiday's name in its tooltip.

#include "deadlines/ui/calendarview.h"

class YearView : public CalendarView {
    Q_OBJECT
public:
    explicit YearView(QWidget* parent = nullptr);

    QDate start() const { return m_start; } // the 1st of the first month
    void setStart(const QDate& day);
    QDate firstDay() const { return deadlines::yearViewFirstDay(m_start); }
    QDate lastDay() const { return deadlines::yearViewLastDay(m_start); }

    QDate dateAt(const QPoint& pos) const;

    QSize sizeHint() const override { return {640, 460}; }
    QSize minimumSizeHint() const override { return {520, 380}; }

signals:
    // The displayed months changed: from `first` to `last`, both included.
    void monthsChanged(const QDate& first, const QDate& last);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    QRect prevRect() const override;
    QRect nextRect() const override;
    void moveByMonths(int months) override;
    int monthsPerPage() const override { return 12; } // a page is the twelve months shown

private:
    QRect monthRect(int index) const;
    QRect dayRect(int index, int row, int column) const;

    QDate m_start;
};
