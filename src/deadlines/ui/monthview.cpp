/*
 * Paints one month as a grid of six rows of seven day cells, under a title strip with the arrows
 * and a row of weekday captions, and lays the calendar's bars over each week row. setMonth is the
 * only way the shown month changes: the constructor, showToday and moveByMonths all go through it.
 * It keeps the 1st of the month, clamps it to the year range, and signals only on a real move.
 * dateAt uses cellRect just as painting does, so a hit test finds the cell that was drawn; the
 * tooltip event turns that day into a holiday balloon when holiday marks are on.
 */
#include "deadlines/ui/monthview.h"

#include "deadlines/holidays.h"
#include "shell/czech.h"

#include "deadlines/ui/calendarpaint.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using namespace deadlines;
using calendarpaint::rgb;

namespace {

// Pixel heights of the title strip, the weekday caption row and one bar; cellRect and the bar
// placement are built from them.
constexpr int kTitleHeight = 28;
constexpr int kHeaderHeight = 20;
constexpr int kBarHeight = 16;

} // namespace

MonthView::MonthView(QWidget* parent)
    : CalendarView(parent)
{
    setMonth(QDate::currentDate());
}

void MonthView::setMonth(const QDate& day)
{
    if (!day.isValid())
        return;
    // Every day of a month maps to its 1st, so 2 and 17 March 2024 both give 1 March 2024 and
    // compare equal with m_month.
    QDate first(day.year(), day.month(), 1);
    // Days outside the supported years are pulled to the nearest edge: a day in 1930 shows January
    // 1945, one in 2060 shows December 2050.
    if (first.year() < kFirstYear)
        first = QDate(kFirstYear, 1, 1);
    if (first.year() > kLastYear)
        first = QDate(kLastYear, 12, 1);
    // The same month only repaints, so monthChanged is emitted only when the shown month really
    // moves.
    if (first == m_month)
        return update();
    m_month = first;
    update();
    emit monthChanged(m_month);
}

QRect MonthView::titleRect() const
{
    return QRect(0, 0, width(), kTitleHeight);
}

QRect MonthView::prevRect() const
{
    return QRect(4, 4, kTitleHeight - 8, kTitleHeight - 8);
}

QRect MonthView::nextRect() const
{
    return QRect(width() - kTitleHeight + 4, 4, kTitleHeight - 8, kTitleHeight - 8);
}

QRect MonthView::cellRect(int row, int column) const
{
    const int top = kTitleHeight + kHeaderHeight;
    // Seven equal columns and six equal rows share the area below the header, with one pixel held
    // back so the last border stays inside the widget; e.g. width 561 gives (561 − 1) / 7 =
    // 80-pixel columns.
    const int w = (width() - 1) / 7;
    const int h = (height() - top - 1) / 6;
    return QRect(column * w, top + row * h, w, h);
}

QDate MonthView::dateAt(const QPoint& pos) const
{
    // Walks the same 42 cells that paintEvent draws, so days of the neighbouring months shown in
    // the grid are returned too; a null date comes back only for the title, header or leftover
    // strip.
    const QDate start = monthGridStart(m_month);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            if (cellRect(row, column).contains(pos))
                return start.addDays(row * 7 + column);
    return {};
}

MonthView::Balloon MonthView::balloonAt(const QDate& date) const
{
    // Only holidays have a balloon, and only while holiday marks are on; every other day gives an
    // empty balloon, which event turns into a hidden tooltip.
    if (!m_holidayMarks)
        return {};
    const QString name = HolidayTable::instance().nameAt(date);
    if (name.isEmpty())
        return {};
    return {QStringLiteral("Státní svátky a dny pracovního klidu"), name};
}

void MonthView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();

    // Title with the month and the arrows.
    p.fillRect(titleRect(), pal.color(QPalette::Button));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QString title = calendarpaint::monthTitle(m_month);
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(titleRect(), Qt::AlignCenter, title);
    paintArrows(p);
    p.setFont(font());

    for (int column = 0; column < 7; ++column) {
        const QRect c = cellRect(0, column);
        p.drawText(QRect(c.left(), kTitleHeight, c.width(), kHeaderHeight), Qt::AlignCenter,
                   calendarpaint::dayCaption(column));
    }

    const QDate start = monthGridStart(m_month);
    const QDate today = QDate::currentDate();
    const QFontMetrics fm(font());
    for (int row = 0; row < 6; ++row) {
        const QDate monday = start.addDays(row * 7);
        for (int column = 0; column < 7; ++column) {
            const QDate day = monday.addDays(column);
            const QRect c = cellRect(row, column);
            p.fillRect(c, pal.color(QPalette::Base));
            // The rounded holiday fill is inset one pixel at the top left, so the grid line drawn
            // next stays visible.
            if (m_holidayMarks && !HolidayTable::instance().nameAt(day).isEmpty()) {
                QPainterPath path;
                path.addRoundedRect(QRectF(c.adjusted(1, 1, 0, 0)), 10, 10);
                p.fillPath(path, rgb(colour::HolidayCell));
                p.setPen(rgb(colour::HolidayCell));
                p.drawPath(path);
            }
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(c);
            // Days of neighbouring months use the placeholder colour; today's number is bold.
            const bool inMonth = day.month() == m_month.month();
            const QColor number = inMonth ? calendarpaint::dayNumberColour(day, pal.color(QPalette::Text))
                                          : pal.color(QPalette::PlaceholderText);
            p.setPen(number);
            QFont f = font();
            f.setBold(day == today);
            p.setFont(f);
            p.drawText(c.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(day.day()));
            p.setFont(font());
        }
        // The week's bars are drawn after all its cells, so they lie on top; without a calendar
        // only the grid is painted.
        if (!m_calendar)
            continue;
        for (const BarSegment& s : layoutWeek(m_calendar->bars, monday, m_lanes)) {
            const Bar& b = m_calendar->bars.at(s.bar);
            const QRect first = cellRect(row, s.firstColumn);
            const QRect last = cellRect(row, s.lastColumn);
            // Bars start below the day number and stack by lane 18 pixels apart; with a 16-pixel
            // font height, lane 1 starts 16 + 6 + 18 = 40 pixels below the cell top.
            const int top = first.top() + fm.height() + 6 + s.lane * (kBarHeight + 2);
            const QRect r(first.left() + 2, top, last.right() - first.left() - 3, kBarHeight);
            p.fillRect(r, rgb(b.colour));
            // The label goes only where the bar starts or where a week row begins, so a bar
            // running across weeks is labelled again on each row.
            if (s.startsHere || s.firstColumn == 0) {
                p.setPen(Qt::white);
                p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           fm.elidedText(b.text, Qt::ElideRight, r.width() - 4));
            }
        }
    }
    calendarpaint::paintFocusFrame(p, this);
}

bool MonthView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const Balloon b = balloonAt(dateAt(help->pos()));
        if (b.text.isEmpty()) {
            QToolTip::hideText();
        } else {
            // The text is HTML-escaped before its carriage returns become <br>, so the only markup
            // is the bold title and the breaks.
            QString text = b.text.toHtmlEscaped();
            text.replace(QLatin1Char('\r'), QLatin1String("<br>"));
            QToolTip::showText(help->globalPos(), QStringLiteral("<b>%1</b><br>%2").arg(b.title.toHtmlEscaped(), text),
                               this);
        }
        return true;
    }
    return QWidget::event(e);
}

bool MonthView::showToday()
{
    setMonth(QDate::currentDate());
    return true;
}

// m_month is always a 1st, so addMonths stays on a 1st; setMonth clamps the result to the year
// range.
void MonthView::moveByMonths(int months)
{
    setMonth(m_month.addMonths(months));
}
