#pragma once
// What the month view and the year view paint alike: colours, the weekday
// captions, month titles and the focus frame.

#include <QColor>
#include <QDate>
#include <QString>

class QPainter;
class QWidget;

namespace calendarpaint {

// 0xRRGGBB as a colour.
QColor rgb(quint32 colour);
// "Po" … "Ne", column 0 … 6.
QString dayCaption(int column);
// "březen 2013".
QString monthTitle(const QDate& month);
// The colour of a day's number: red for a weekend day.
QColor dayNumberColour(const QDate& day, const QColor& normal);
// A calendar widget takes the focus, follows the mouse for its tooltips and
// fills its background.
void prepare(QWidget* calendar);
// The frame of a focused calendar.
void paintFocusFrame(QPainter& painter, const QWidget* calendar);

} // namespace calendarpaint
