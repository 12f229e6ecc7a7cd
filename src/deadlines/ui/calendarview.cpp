/*
 * Handles the input that both calendar views share: a click near an arrow, or an arrow or page
 * key, pages the months through the subclass's moveByMonths, and Home goes to showToday.
 * setCalendar only stores the pointer to the state the view reads and repaints; the view never
 * changes that state.
 */
#include "deadlines/ui/calendarview.h"

#include "deadlines/ui/calendarpaint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CalendarView::CalendarView(QWidget* parent)
    : QWidget(parent)
{
    calendarpaint::prepare(this);
}

void CalendarView::setCalendar(const deadlines::CalendarState* calendar)
{
    m_calendar = calendar;
    update();
}

void CalendarView::paintArrows(QPainter& painter) const
{
    painter.drawText(prevRect(), Qt::AlignCenter, QStringLiteral("◀"));
    painter.drawText(nextRect(), Qt::AlignCenter, QStringLiteral("▶"));
}

void CalendarView::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    // The focus is taken on every click. The hit area is each arrow's rectangle widened by four
    // pixels on every side, so a click just beside an arrow still pages.
    if (prevRect().adjusted(-4, -4, 4, 4).contains(e->pos()))
        moveByMonths(-1);
    else if (nextRect().adjusted(-4, -4, 4, 4).contains(e->pos()))
        moveByMonths(1);
}

void CalendarView::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        moveByMonths(-1);
        return;
    case Qt::Key_Right:
        moveByMonths(1);
        return;
    case Qt::Key_PageUp:
        moveByMonths(-monthsPerPage());
        return;
    case Qt::Key_PageDown:
        moveByMonths(monthsPerPage());
        return;
    case Qt::Key_Home:
        // Home is consumed only when the subclass has shown today's month; otherwise the key goes
        // on to QWidget.
        if (showToday())
            return;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}
