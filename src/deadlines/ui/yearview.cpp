/*
 * Paints twelve consecutive months from m_start as four columns by three rows of small month
 * grids, under a navigation strip naming the first and last month. Days carry the CalendarState
 * marks as coloured horizontal bands, and the tooltip shows a day's hint, with a holiday's hint
 * taking precedence. setStart is the only way the range moves; it keeps the 1st of the month and
 * emits monthsChanged only when the start changes. dateAt follows the painting geometry and, like
 * painting, skips days outside each small grid's own month.
 */
#include "deadlines/ui/yearview.h"

#include "deadlines/ui/calendarpaint.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace deadlines;
using calendarpaint::rgb;

namespace {

// Pixel heights of the navigation strip, a month's title and its weekday row.
constexpr int kNavHeight = 24;
constexpr int kMonthTitle = 18;
constexpr int kWeekHeader = 14;

} // namespace

YearView::YearView(QWidget* parent)
    : CalendarView(parent)
{
    setStart(QDate::currentDate());
}

void YearView::setStart(const QDate& day)
{
    if (!day.isValid())
        return;
    // Unlike the month view, the start is not clamped to a year range.
    const QDate first(day.year(), day.month(), 1);
    if (first == m_start)
        return update();
    m_start = first;
    update();
    emit monthsChanged(firstDay(), lastDay());
}

QRect YearView::prevRect() const
{
    return QRect(4, 2, kNavHeight - 4, kNavHeight - 4);
}

QRect YearView::nextRect() const
{
    return QRect(width() - kNavHeight, 2, kNavHeight - 4, kNavHeight - 4);
}

QRect YearView::monthRect(int index) const
{
    // Month i sits in column i % 4 and row i / 4, e.g. index 6 in column 2, row 1; integer
    // division leaves any remainder unused at the right and bottom.
    const int w = width() / 4;
    const int h = (height() - kNavHeight) / 3;
    return QRect((index % 4) * w, kNavHeight + (index / 4) * h, w, h);
}

QRect YearView::dayRect(int index, int row, int column) const
{
    // The day grid lies 4 pixels inside the month box, below its title and weekday rows.
    const QRect m = monthRect(index).adjusted(4, kMonthTitle + kWeekHeader, -4, -4);
    const int w = m.width() / 7;
    const int h = m.height() / 6;
    return QRect(m.left() + column * w, m.top() + row * h, w, h);
}

QDate YearView::dateAt(const QPoint& pos) const
{
    for (int i = 0; i < 12; ++i) {
        if (!monthRect(i).contains(pos))
            continue;
        const QDate month = m_start.addMonths(i);
        const QDate gridStart = monthGridStart(month);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if (dayRect(i, row, column).contains(pos)) {
                    const QDate d = gridStart.addDays(row * 7 + column);
                    // Neighbouring months' days are blank in this view, so they give a null date
                    // and no tooltip.
                    return d.month() == month.month() ? d : QDate();
                }
    }
    return {};
}

void YearView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();
    QFont bold = font();
    bold.setBold(true);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);

    p.setFont(bold);
    p.setPen(pal.color(QPalette::WindowText));
    const QDate last = m_start.addMonths(11);
    p.drawText(QRect(0, 0, width(), kNavHeight), Qt::AlignCenter,
               calendarpaint::monthTitle(m_start) + QStringLiteral(" – ") + calendarpaint::monthTitle(last));
    paintArrows(p);

    for (int i = 0; i < 12; ++i) {
        const QDate month = m_start.addMonths(i);
        const QRect m = monthRect(i).adjusted(4, 2, -4, -4);
        p.fillRect(m, pal.color(QPalette::Base));
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(m);
        p.setFont(bold);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRect(m.left(), m.top(), m.width(), kMonthTitle), Qt::AlignCenter, calendarpaint::monthTitle(month));
        p.setFont(small);
        for (int column = 0; column < 7; ++column) {
            const QRect d = dayRect(i, 0, column);
            p.drawText(QRect(d.left(), m.top() + kMonthTitle, d.width(), kWeekHeader), Qt::AlignCenter,
                       calendarpaint::dayCaption(column));
        }
        const QDate gridStart = monthGridStart(month);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QDate day = gridStart.addDays(row * 7 + column);
                if (day.month() != month.month())
                    continue;
                const QRect d = dayRect(i, row, column);
                QColor number = calendarpaint::dayNumberColour(day, pal.color(QPalette::Text));
                const QList<DayMarks> marks = m_calendar ? m_calendar->marksOn(day) : QList<DayMarks>();
                // Days of both deadlines share the cell in bands, one a deadline.
                const QRect cell = d.adjusted(1, 1, -1, -1);
                // Each mark gets an equal horizontal band; with a cell height of 20 and two marks,
                // band 0 covers rows 0 to 10 and band 1 covers 10 to 20, so integer bounds meet
                // without a gap. Any mark asking for white numbers turns the day's number white.
                for (int k = 0; k < marks.size(); ++k) {
                    const int top = cell.top() + cell.height() * k / int(marks.size());
                    const int bottom = cell.top() + cell.height() * (k + 1) / int(marks.size());
                    p.fillRect(QRect(cell.left(), top, cell.width(), bottom - top), rgb(marks.at(k).colour));
                    if (marks.at(k).whiteNumbers)
                        number = Qt::white;
                }
                p.setPen(number);
                p.drawText(d, Qt::AlignCenter, QString::number(day.day()));
            }
        }
    }
    calendarpaint::paintFocusFrame(p, this);
}

bool YearView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QDate day = dateAt(help->pos());
        const DayMarks* mark = m_calendar && day.isValid() ? m_calendar->markOn(day) : nullptr;
        QString hint;
        // The hint of a holiday stays readable even under a deadline's mark.
        if (m_calendar && day.isValid())
            for (const DayMarks& m : m_calendar->marks)
                if (m.tag == kHolidayMarkTag && m.from <= day && day <= m.to)
                    hint = m.hint;
        if (hint.isEmpty() && mark)
            hint = mark->hint;
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint.replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
        return true;
    }
    return QWidget::event(e);
}

void YearView::moveByMonths(int months)
{
    // Goes through setStart, so moving by months emits monthsChanged with the new range.
    setStart(m_start.addMonths(months));
}
