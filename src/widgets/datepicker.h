#pragma once
// A date edit as a Czech office uses it: the text is typed freely
// ("1.2.2010", "01.02.2010") or picked from a drop-down calendar, and may be
// empty or not a date at all; date() is then null. Picking writes the date as
// "dd.MM.yyyy".

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

class DatePicker : public QWidget {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QDate date() const;              // null when the text is not a date
    void setDate(const QDate& date); // writes "dd.MM.yyyy"; a null date empties
    void clear();
    QLineEdit* lineEdit() const { return m_edit; }

    // The drop-down calendar (Alt+Down or F4 in the edit, or the button).
    void showCalendar();
    bool isCalendarVisible() const;
    QCalendarWidget* calendar() const; // nullptr until first shown

signals:
    void textChanged(const QString& text); // every change, typed or picked
    void datePicked(const QDate& date);    // chosen in the calendar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QDate& date);
    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
