/*
 * Gives the month view and the year view the same look: colours written as 0xRRGGBB, Czech weekday
 * captions and month titles, dark red numbers for weekend days, and a highlight frame drawn only
 * while the widget has focus.
 */
#include "deadlines/ui/calendarpaint.h"

#include <QLocale>
#include <QPainter>
#include <QWidget>

namespace calendarpaint {

QColor rgb(quint32 colour)
{
    // The alpha byte is forced to opaque, so 0xB00000 gives a solid dark red rather than a fully
    // transparent colour.
    return QColor::fromRgb(QRgb(0xFF000000u | colour));
}

QString dayCaption(int column)
{
    static const char* const names[] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};
    return QString::fromUtf8(names[column]);
}

QString monthTitle(const QDate& month)
{
    return QLocale(QLocale::Czech).standaloneMonthName(month.month()) + QLatin1Char(' ')
           + QString::number(month.year());
}

QColor dayNumberColour(const QDate& day, const QColor& normal)
{
    return day.dayOfWeek() >= Qt::Saturday ? QColor(0xB0, 0x00, 0x00) : normal;
}

void prepare(QWidget* calendar)
{
    calendar->setFocusPolicy(Qt::StrongFocus);
    calendar->setMouseTracking(true);
    calendar->setAutoFillBackground(true);
}

void paintFocusFrame(QPainter& painter, const QWidget* calendar)
{
    if (!calendar->hasFocus())
        return;
    painter.setPen(QPen(calendar->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by one pixel so that the two-pixel pen stays inside the widget.
    painter.drawRect(calendar->rect().adjusted(1, 1, -1, -1));
}

} // namespace calendarpaint
