#include "widgets/datepicker.h"

#include "shell/czech.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolTip(QStringLiteral("Kalendář"));
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    setFocusProxy(m_edit);
    setSizePolicy(m_edit->sizePolicy());
    m_edit->installEventFilter(this);

    connect(m_edit, &QLineEdit::textChanged, this, &DatePicker::textChanged);
    connect(m_button, &QToolButton::clicked, this, &DatePicker::showCalendar);
}

QString DatePicker::text() const
{
    return m_edit->text();
}

void DatePicker::setText(const QString& text)
{
    m_edit->setText(text);
}

QDate DatePicker::date() const
{
    return cz::tryParseDate(m_edit->text()).value_or(QDate());
}

void DatePicker::setDate(const QDate& date)
{
    m_edit->setText(date.isValid() ? cz::formatDate(date) : QString());
}

void DatePicker::clear()
{
    m_edit->clear();
}

bool DatePicker::isCalendarVisible() const
{
    return m_calendar && m_calendar->isVisible();
}

QCalendarWidget* DatePicker::calendar() const
{
    return m_calendar;
}

void DatePicker::pick(const QDate& date)
{
    if (m_calendar)
        m_calendar->hide();
    if (!date.isValid())
        return;
    setDate(date);
    m_edit->setFocus(Qt::PopupFocusReason);
    emit datePicked(date);
}

void DatePicker::showCalendar()
{
    if (!m_calendar) {
        // A popup of its own: it closes on a click outside, as a drop-down does.
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setAttribute(Qt::WA_NoMouseReplay);
        m_calendar->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setGridVisible(true);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DatePicker::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::pick);
        m_calendar->installEventFilter(this);
    }
    const QDate shown = date().isValid() ? date() : QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->setCurrentPage(shown.year(), shown.month());

    m_calendar->adjustSize();
    const QSize size = m_calendar->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + size.height() > room.bottom() && mapToGlobal(QPoint(0, 0)).y() - size.height() >= room.top())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    }
    m_calendar->move(at);
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_edit) {
            const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
            if (altDown || key->key() == Qt::Key_F4) {
                showCalendar();
                return true;
            }
        } else if (watched == m_calendar && key->key() == Qt::Key_Escape) {
            m_calendar->hide();
            m_edit->setFocus(Qt::PopupFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
