#pragma once
// The page "Lhůtník": the sub-pager `pagerLhutnik` with "Lhůtník" (two
// deadlines on the inner pager `pagerLhuta`, drawn into one month or year
// view), "Délka lhůty", "Seznam svátků" and "Související předpisy". The
// controls carry their program names as object names (`cbTypLhuty1`,
// `edLhutnik1`, `dtLhutnikStartDate1`, `edKonecLhuty1`, …). What they do
// lives in deadlines/deadlinelogic.h; this class reads the forms from the
// controls, calls the logic and paints the calendars it fills.

#include "deadlines/deadlinelogic.h"
#include "widgets/calculatorpage.h"

#include <functional>
#include <optional>

class DatePicker;
class MonthView;
class YearView;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

class DeadlinesPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit DeadlinesPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    QTabWidget* deadlineTabs() const { return m_deadlineTabs; }
    // 0: `rbgPohled`; 1: `dtpStart`; otherwise none.
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    // First activation: the first sub-pages, the month view shown, the
    // holiday table filled and marked in the year view.
    void prepareFirstActivation() override;
    // The page's share of the reset of all pages.
    void resetInputs() override;
    int helpTopic(int index) const override;
    // Shows the deadline inputs the calculation holds (an opened document)
    // and computes what they give.
    void refreshFromCalculation() override;

    // The form of deadline `which` (1 or 2) as its controls hold it.
    deadlines::DeadlineForm deadlineForm(int which) const;
    // `ComputeDeadline1` / `ComputeDeadline2`.
    void computeDeadline(int which);
    // "Vymazat kalendář" of both sub-pages.
    void clearDeadlineCalendar();
    void clearPeriodCalendar();
    // "Uložit do kalendáře": writes deadline `which` to `fileName`; false
    // (with a warning shown) when it cannot.
    bool saveToCalendar(int which, const QString& fileName);
    // Asks for the file of "Uložit do kalendáře" (the save dialog; tests
    // replace it).
    std::function<QString(const QString& suggested)> askIcsFile;

    // "Měsíční pohled" (0) or "Roční pohled" (1) of a sub-page (0, 1).
    void chooseView(int subPage, int view);
    const deadlines::CalendarState& deadlineCalendar() const { return m_calendar; }
    const deadlines::CalendarState& periodCalendar() const { return m_periodCalendar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DeadlineTab {
        QComboBox* type = nullptr;
        QLineEdit* count = nullptr;
        DatePicker* event = nullptr;
        QLineEdit* result = nullptr;
        QLabel* caption = nullptr;
        QLineEdit* name = nullptr;
        DatePicker* suspensionFrom = nullptr;
        DatePicker* suspensionTo = nullptr;
        QLineEdit* suspensionName = nullptr;
        QPushButton* save = nullptr;
        QLabel* refusal = nullptr;                   // why the inputs give no deadline
        std::optional<deadlines::Deadline> computed; // what the result edit shows
        deadlines::DeadlineForm computedForm;
    };

    QWidget* buildDeadlinePage();
    QWidget* buildDeadlineTab(int which);
    QWidget* buildPeriodPage();
    QWidget* buildHolidayListPage();
    void dateChanged(int which);
    void periodChanged(bool endChanged);
    void showHolidayList(int year);
    void askAndSaveToCalendar(int which);
    // The computed deadline's form with the name as typed now.
    deadlines::DeadlineForm exportedForm(int which) const;
    void refreshCalendars();
    // What is typed goes into the calculation at once (the document keeps
    // it; an edit counts as a change), except while the page itself fills
    // its inputs.
    void storeDeadline(int which);
    void storePeriod();
    bool m_fillingInputs = false;
    DeadlineTab& tab(int which) { return m_tabs[which - 1]; }
    const DeadlineTab& tab(int which) const { return m_tabs[which - 1]; }

    QTabWidget* m_pager = nullptr;
    QTabWidget* m_deadlineTabs = nullptr;
    DeadlineTab m_tabs[2];
    deadlines::CalendarState m_calendar;
    MonthView* m_monthView = nullptr;
    YearView* m_yearView = nullptr;
    QRadioButton* m_deadlineViews[2] = {};
    QPushButton* m_clearDeadlines = nullptr;

    deadlines::CalendarState m_periodCalendar;
    QLabel* m_periodCaption = nullptr;
    DatePicker* m_periodStart = nullptr;
    DatePicker* m_periodEnd = nullptr;
    QLineEdit* m_periodLength = nullptr;
    MonthView* m_periodMonthView = nullptr;
    YearView* m_periodYearView = nullptr;
    QRadioButton* m_periodViews[2] = {};
    QPushButton* m_clearPeriod = nullptr;

    QSpinBox* m_holidayYear = nullptr;
    QTableWidget* m_holidayList = nullptr;
};

namespace deadlines {
// The page as the window builds it (see src/pages/pagelist.h).
PageWidgets pageWidgets();
} // namespace deadlines
