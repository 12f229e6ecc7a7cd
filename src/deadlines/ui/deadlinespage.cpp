/*
 * Builds and runs the four sub-pages of the deadline page: two deadline tabs beside one shared
 * calendar, the length of a period beside a calendar of its own, the holiday list of a chosen
 * year, and the related regulations. Control signals read the inputs into a DeadlineForm, hand it
 * to the deadlines logic together with m_calendar or m_periodCalendar, and show the outcome. Every
 * input change is also written into the shared calculation unless m_fillingInputs is set.
 * refreshFromCalculation fills the controls from the calculation and recomputes, and a computed
 * deadline can be saved as an .ics file.
 */
#include "deadlines/ui/deadlinespage.h"

#include "deadlines/deadlinespagedescriptor.h"
#include "deadlines/holidays.h"
#include "deadlines/lawlinks.h"
#include "deadlines/ui/monthview.h"
#include "deadlines/ui/yearview.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/fileerrors.h"
#include "shell/messages.h"
#include "widgets/datepicker.h"
#include "widgets/pageparts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace pageparts;
using namespace deadlines;

namespace {

// The hourglass while a deadline is computed, whatever happens.
struct WaitCursor {
    // The cursor is pushed on construction and popped by the destructor, so every return path out
    // of computeDeadline restores it.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

QString name(const char* base, int which)
{
    // The number is appended to the base, so name("cbTypLhuty", 2) gives "cbTypLhuty2".
    return QString::fromLatin1(base) + QString::number(which);
}

// A radio group "Měsíční pohled" / "Roční pohled".
QGroupBox* viewGroup(const char* objectName, QRadioButton* (&buttons)[2], QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QHBoxLayout(box);
    buttons[0] = new QRadioButton(u("Měsíční pohled"), box);
    buttons[1] = new QRadioButton(u("Roční pohled"), box);
    // The month view starts chosen, which matches calendarPane showing the month view and hiding
    // the year view.
    buttons[0]->setChecked(true);
    layout->addWidget(buttons[0]);
    layout->addWidget(buttons[1]);
    layout->addStretch(1);
    return box;
}

// The calendar side of a sub-page: the view switch and "Vymazat kalendář"
// above a month view and a year view (hidden) of one calendar state.
QVBoxLayout* calendarPane(QWidget* page, const char* groupName, QRadioButton* (&buttons)[2], const char* clearName,
                          QPushButton*& clear, const char* monthName, MonthView*& month, const char* yearName,
                          YearView*& year, const CalendarState* calendar)
{
    auto* pane = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(viewGroup(groupName, buttons, page), 1);
    clear = new QPushButton(u("Vymazat kalendář"), page);
    clear->setObjectName(QString::fromLatin1(clearName));
    top->addWidget(clear);
    pane->addLayout(top);
    month = new MonthView(page);
    month->setObjectName(QString::fromLatin1(monthName));
    // Both views get the same state pointer, so they show one calendar; the new widgets go back to
    // the caller through the reference parameters.
    month->setCalendar(calendar);
    year = new YearView(page);
    year->setObjectName(QString::fromLatin1(yearName));
    year->setCalendar(calendar);
    // The year view starts hidden and disabled; chooseView later switches visibility and the
    // enabled state together.
    year->hide();
    year->setEnabled(false);
    pane->addWidget(month, 1);
    pane->addWidget(year, 1);
    return pane;
}

} // namespace

DeadlinesPage::DeadlinesPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
    m_pager->setObjectName(QStringLiteral("pagerLhutnik"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    // The tab order matters: index 0 and 1 are what focusTarget and helpTopic receive, and
    // chooseView's subPage uses the same numbering.
    m_pager->addTab(buildDeadlinePage(), u("Lhůtník"));
    m_pager->addTab(buildPeriodPage(), u("Délka lhůty"));
    m_pager->addTab(buildHolidayListPage(), u("Seznam svátků"));
    m_pager->addTab(regulationsPage(this, deadlines::lawLinks()), u("Související předpisy"));
    connect(m_pager, &QTabWidget::currentChanged, this, [this](int index) {
        // The focus moves to the new sub-page only when isActiveInMainPager() holds; the other
        // sub-pages have no target and leave the focus where it is.
        if (!isActiveInMainPager())
            return;
        if (QWidget* target = focusTarget(index, true))
            target->setFocus();
    });

    // askAndSaveToCalendar calls this function member to get the file name; an empty answer, as
    // from a cancelled dialog, saves nothing.
    askIcsFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, u("Uložit do kalendáře"), suggested, u("Kalendář iCalendar (*.ics)"));
    };
}

// ---- building ----------------------------------------------------------------

QWidget* DeadlinesPage::buildDeadlinePage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    m_deadlineTabs = new QTabWidget(page);
    m_deadlineTabs->setObjectName(QStringLiteral("pagerLhuta"));
    m_deadlineTabs->addTab(buildDeadlineTab(1), QStringLiteral("1"));
    m_deadlineTabs->addTab(buildDeadlineTab(2), QStringLiteral("2"));
    m_deadlineTabs->setFixedWidth(330);
    layout->addWidget(m_deadlineTabs);

    // Both deadline tabs draw into the single m_calendar, so deadline 2's bars appear in the same
    // month view as deadline 1's.
    layout->addLayout(calendarPane(page, "rbgPohled", m_deadlineViews, "btnVymazatLhuty", m_clearDeadlines,
                                   "PlannerMonthView1", m_monthView, "PlannerCalendarGroup1", m_yearView, &m_calendar),
                      1);
    // Only the deadline month view is asked to mark holidays; the period's month view keeps
    // whatever it had when it was created.
    m_monthView->setHolidayMarks(true);

    connect(m_clearDeadlines, &QPushButton::clicked, this, &DeadlinesPage::clearDeadlineCalendar);
    for (int view = 0; view < 2; ++view)
        connect(m_deadlineViews[view], &QRadioButton::toggled, this, [this, view](bool on) {
            // toggled also fires for the button that is switched off; reacting only to the one
            // switched on calls chooseView once per change.
            if (on)
                chooseView(0, view);
        });
    // `MarkYearViewHolidays` whenever the year view shows other months.
    connect(m_yearView, &YearView::monthsChanged, this, [this](const QDate& first, const QDate& last) {
        // The holiday marks are redone for the first and last day the year view now covers, and
        // the view is then repainted.
        markYearViewHolidays(m_calendar, first, last);
        m_yearView->update();
    });
    return page;
}

QWidget* DeadlinesPage::buildDeadlineTab(int which)
{
    // which is 1 or 2; each control is kept in that tab's DeadlineTab, so the later steps reach
    // the controls by deadline number.
    DeadlineTab& t = tab(which);
    auto* page = new QWidget;
    page->setObjectName(which == 1 ? QStringLiteral("AdvOfficePageLhuta1") : QStringLiteral("AdvOfficePageLhuta2"));
    auto* layout = new QVBoxLayout(page);

    auto add = [&](const QString& label, QWidget* control) {
        layout->addWidget(new QLabel(label, page));
        layout->addWidget(control);
    };
    t.type = new QComboBox(page);
    t.type->setObjectName(name("cbTypLhuty", which));
    t.type->addItems(unitNames());
    // No type is chosen at first (-1), as in DeadlineForm's default; a date change does not
    // compute until a type is picked.
    t.type->setCurrentIndex(-1);
    add(u("Typ lhůty"), t.type);
    t.count = lineEdit(which == 1 ? "edLhutnik1" : "edLhutnik2", 0, page);
    add(u("Zadejte počet jednotek:"), t.count);
    t.event = new DatePicker(page);
    t.event->setObjectName(name("dtLhutnikStartDate", which));
    add(u("Datum události určující počátek lhůty: "), t.event);

    t.caption = boldLabel(resultCaption(false), page);
    t.caption->setObjectName(name("lbKonecLhuty", which));
    t.caption->setTextFormat(Qt::PlainText);
    layout->addWidget(t.caption);
    t.result = lineEdit(which == 1 ? "edKonecLhuty1" : "edKonecLhuty2", 0, page);
    t.result->setReadOnly(true);
    QFont big = t.result->font();
    big.setBold(true);
    // The result is bold and 1.3 times the field's normal size, so a 9 pt font becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    t.result->setFont(big);
    layout->addWidget(t.result);
    t.refusal = new QLabel(page);
    t.refusal->setObjectName(name("lbOdmitnutiLhuty", which));
    t.refusal->setTextFormat(Qt::PlainText);
    t.refusal->setWordWrap(true);
    t.refusal->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The refusal label stays hidden until computeDeadline gets an Unchanged outcome.
    t.refusal->hide();
    layout->addWidget(t.refusal);

    t.name = lineEdit(which == 1 ? "edLhutaNazev1" : "edLhutaNazev2", 0, page);
    add(u("Pojmenování lhůty: "), t.name);
    t.suspensionFrom = new DatePicker(page);
    // Deadline 2's suspension pickers are named dtStaveni3 and dtStaveni4, unlike the other
    // controls, whose names end in the tab's number.
    t.suspensionFrom->setObjectName(which == 1 ? QStringLiteral("dtStaveni1") : QStringLiteral("dtStaveni3"));
    add(u("Počátek stavění lhůty: "), t.suspensionFrom);
    t.suspensionTo = new DatePicker(page);
    t.suspensionTo->setObjectName(which == 1 ? QStringLiteral("dtStaveni2") : QStringLiteral("dtStaveni4"));
    add(u("Konec stavění lhůty: "), t.suspensionTo);
    t.suspensionName = lineEdit(which == 1 ? "edStaveni1" : "edStaveni2", 0, page);
    add(u("Pojmenování stavění lhůty: "), t.suspensionName);

    t.save = new QPushButton(u("Uložit do kalendáře"), page);
    t.save->setObjectName(name("btnUlozitLhutu", which));
    // Saving stays off until a deadline is computed; computeDeadline and clearDeadlineCalendar
    // switch it on and off.
    t.save->setEnabled(false);
    t.save->setToolTip(u("Uloží konec lhůty jako událost kalendáře (soubor .ics) s připomenutím "
                         "předchozí pracovní den."));
    layout->addWidget(t.save);
    layout->addStretch(1);

    // Triggers of the computation.
    // A count that is no whole number is refused at once, so that the end of
    // the count before it does not stay on screen.
    connect(t.count, &QLineEdit::textChanged, this, [this, which](const QString& text) {
        // Any count that is not blank computes, whatever countChangeComputes says; a blank count
        // computes only when countChangeComputes accepts it.
        if (countChangeComputes(text) || !text.trimmed().isEmpty())
            computeDeadline(which);
    });
    // A type change follows the same rule as a date change, so it computes only when the type, the
    // count and the event are all present.
    connect(t.type, &QComboBox::currentIndexChanged, this, [this, which] { dateChanged(which); });
    for (DatePicker* picker : {t.event, t.suspensionFrom, t.suspensionTo})
        connect(picker, &DatePicker::textChanged, this, [this, which] { dateChanged(which); });
    // Enter or Tab in the count and the names computes too.
    for (QLineEdit* edit : {t.count, t.name, t.suspensionName}) {
        // The property tells eventFilter which deadline an edit belongs to; an object without it
        // reads as 0 and is ignored.
        edit->setProperty("deadline", which);
        edit->installEventFilter(this);
    }
    connect(t.save, &QPushButton::clicked, this, [this, which] { askAndSaveToCalendar(which); });

    // These storing connections are made after the computing ones, so for one change Qt computes
    // first and stores afterwards; storeDeadline does nothing while m_fillingInputs is set.
    for (QLineEdit* edit : {t.count, t.name, t.suspensionName})
        connect(edit, &QLineEdit::textChanged, this, [this, which] { storeDeadline(which); });
    for (DatePicker* picker : {t.event, t.suspensionFrom, t.suspensionTo})
        connect(picker, &DatePicker::textChanged, this, [this, which] { storeDeadline(which); });
    connect(t.type, &QComboBox::currentIndexChanged, this, [this, which] { storeDeadline(which); });
    return page;
}

QWidget* DeadlinesPage::buildPeriodPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    m_periodCaption = boldLabel(periodCaption(false), page);
    m_periodCaption->setObjectName(QStringLiteral("HTMLabel8"));
    m_periodCaption->setTextFormat(Qt::PlainText);
    m_periodStart = new DatePicker(page);
    m_periodStart->setObjectName(QStringLiteral("dtpStart"));
    m_periodEnd = new DatePicker(page);
    m_periodEnd->setObjectName(QStringLiteral("dtpEnd"));
    m_periodLength = lineEdit("edPocetDni", 0, page);
    m_periodLength->setReadOnly(true);
    QFont big = m_periodLength->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_periodLength->setFont(big);
    left->addWidget(new QLabel(u("Počátek lhůty:"), page));
    left->addWidget(m_periodStart);
    left->addWidget(new QLabel(u("Konec lhůty: "), page));
    left->addWidget(m_periodEnd);
    left->addWidget(m_periodCaption);
    left->addWidget(m_periodLength);
    left->addStretch(1);
    auto* leftBox = new QWidget(page);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(330);
    layout->addWidget(leftBox);

    // The period has its own calendar state, so its bar and marks never mix with the deadlines'
    // drawing.
    layout->addLayout(calendarPane(page, "HTMLRadioGroup1", m_periodViews, "btnVymazatDelkuLhuty", m_clearPeriod,
                                   "PlannerMonthView2", m_periodMonthView, "PlannerCalendarGroup2", m_periodYearView,
                                   &m_periodCalendar),
                      1);

    // Both days compute; the flag tells computePeriod which one moved, and only an end change
    // makes the bar movable.
    connect(m_periodStart, &DatePicker::textChanged, this, [this] { periodChanged(false); });
    connect(m_periodEnd, &DatePicker::textChanged, this, [this] { periodChanged(true); });
    // Each day change is written into the calculation as well, unless inputs are being filled.
    for (DatePicker* picker : {m_periodStart, m_periodEnd})
        connect(picker, &DatePicker::textChanged, this, &DeadlinesPage::storePeriod);
    connect(m_clearPeriod, &QPushButton::clicked, this, &DeadlinesPage::clearPeriodCalendar);
    for (int view = 0; view < 2; ++view)
        connect(m_periodViews[view], &QRadioButton::toggled, this, [this, view](bool on) {
            if (on)
                chooseView(1, view);
        });
    return page;
}

QWidget* DeadlinesPage::buildHolidayListPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u("Rok"), page));
    m_holidayYear = new QSpinBox(page);
    m_holidayYear->setObjectName(QStringLiteral("spinSeznam"));
    // The spin box's range is the list's years, so holidayList never receives a year outside 1951
    // … 2100 from it.
    m_holidayYear->setRange(kListFirstYear, kListLastYear);
    m_holidayYear->setValue(listStartYear(QDate::currentDate()));
    // Changed with the arrows (buttons or keys) only, never typed.
    m_holidayYear->findChild<QLineEdit*>()->setReadOnly(true);
    row->addWidget(m_holidayYear);
    row->addStretch(1);
    layout->addLayout(row);
    m_holidayList = new QTableWidget(page);
    m_holidayList->setObjectName(QStringLiteral("grdSeznamSvatku"));
    m_holidayList->setColumnCount(2);
    m_holidayList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_holidayList->verticalHeader()->hide();
    m_holidayList->setColumnWidth(0, 80);
    m_holidayList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_holidayList, 1);
    // setValue above ran before this connection existed, so the first list is shown by hand on the
    // next line.
    connect(m_holidayYear, &QSpinBox::valueChanged, this, &DeadlinesPage::showHolidayList);
    showHolidayList(m_holidayYear->value());
    return page;
}

// ---- the page's steps ----------------------------------------------------------

QWidget* DeadlinesPage::focusTarget(int index, bool) const
{
    switch (index) {
    case 0:
        // The deadline sub-page focuses whichever view button is checked and the period sub-page
        // its start date; any other index gives nullptr, and the focus is left alone.
        return m_deadlineViews[0]->isChecked() ? m_deadlineViews[0] : m_deadlineViews[1];
    case 1:
        return m_periodStart;
    default:
        return nullptr;
    }
}

int DeadlinesPage::helpTopic(int index) const
{
    // The topic is looked up in the page descriptor's help list by the same sub-page index that
    // the pager uses.
    return subPageTopic(deadlines::pageDescriptor(), index);
}

void DeadlinesPage::prepareFirstActivation()
{
    // The first activation always opens the first deadline tab in the month view, whatever the
    // controls showed before.
    m_pager->setCurrentIndex(0);
    m_deadlineTabs->setCurrentIndex(0);
    m_deadlineViews[0]->setChecked(true);
    m_monthView->show();
    m_monthView->setEnabled(true);
    m_yearView->hide();
    m_yearView->setEnabled(false);
    // The holiday table is filled once; the month view holds two bars a day.
    HolidayTable::instance();
    m_monthView->setMaxBarsPerCell(2);
    // The year view's holidays are marked for the months it shows now, before any monthsChanged
    // has arrived.
    markYearViewHolidays(m_calendar, m_yearView->firstDay(), m_yearView->lastDay());
}

void DeadlinesPage::resetInputs()
{
    // The reset's defaults are no input of the user's: the calculation's
    // deadline texts are emptied with the other page texts.
    const QScopedValueRollback filling(m_fillingInputs, true);
    // The rollback keeps m_fillingInputs set until the scope ends and then restores the old value,
    // so the setText calls below may trigger a computation but store nothing.
    const QDate today = QDate::currentDate();
    m_monthView->setMonth(today);
    m_periodMonthView->setMonth(today);
    for (int which = 1; which <= 2; ++which) {
        DeadlineForm form = deadlineForm(which);
        // Only the count, the event and the type are written back; the names and the suspension
        // days keep their texts.
        resetDeadlineForm(form, today);
        DeadlineTab& t = tab(which);
        t.count->setText(form.count);
        t.event->setText(form.event);
        t.type->setCurrentIndex(form.type);
    }
    // QSpinBox emits valueChanged only when the value actually changes, so the list is shown again
    // explicitly for a year that stayed the same.
    m_holidayYear->setValue(listStartYear(today));
    showHolidayList(m_holidayYear->value());
}

// ---- the deadlines --------------------------------------------------------------

void DeadlinesPage::storeDeadline(int which)
{
    // Deadline 1 and 2 map to the calculation's entries 0 and 1.
    if (!m_fillingInputs)
        m_context.calc.deadlines[which - 1] = storedDeadline(deadlineForm(which));
}

void DeadlinesPage::storePeriod()
{
    // While the controls are being filled, their half-set texts must not overwrite the stored
    // period.
    if (m_fillingInputs)
        return;
    m_context.calc.periodStart = m_periodStart->text();
    m_context.calc.periodEnd = m_periodEnd->text();
}

void DeadlinesPage::refreshFromCalculation()
{
    // Without this flag, each setText below would store a half-loaded form and overwrite the
    // stored texts that are not yet applied.
    const QScopedValueRollback filling(m_fillingInputs, true);
    const Calculation& calc = m_context.calc;
    for (int which = 1; which <= 2; ++which) {
        const Calculation::DeadlineTexts& stored = calc.deadlines[which - 1];
        // A stored deadline equal to the default leaves its tab exactly as it is.
        if (stored == Calculation::DeadlineTexts())
            continue;
        const DeadlineForm f = deadlineFormOf(stored);
        DeadlineTab& t = tab(which);
        // The count last: its change computes with everything else in place.
        t.type->setCurrentIndex(f.type);
        t.event->setText(f.event);
        t.name->setText(f.name);
        t.suspensionFrom->setText(f.suspensionFrom);
        t.suspensionTo->setText(f.suspensionTo);
        t.suspensionName->setText(f.suspensionName);
        t.count->setText(f.count);
        // The result is computed here by keyComputes's rule, the same as for Enter, rather than
        // relying on the change signals of the setText calls above.
        if (keyComputes(which, f))
            computeDeadline(which);
    }
    // The period is loaded only when one of its days was stored; the setText calls run
    // periodChanged, while storing stays off.
    if (!calc.periodStart.isEmpty() || !calc.periodEnd.isEmpty()) {
        m_periodStart->setText(calc.periodStart);
        m_periodEnd->setText(calc.periodEnd);
    }
}

DeadlineForm DeadlinesPage::deadlineForm(int which) const
{
    const DeadlineTab& t = tab(which);
    // The form holds the controls' texts exactly as typed; the type is the combo box's index, and
    // -1 means none is chosen.
    DeadlineForm f;
    f.type = t.type->currentIndex();
    f.count = t.count->text();
    f.event = t.event->text();
    f.name = t.name->text();
    f.suspensionFrom = t.suspensionFrom->text();
    f.suspensionTo = t.suspensionTo->text();
    f.suspensionName = t.suspensionName->text();
    return f;
}

void DeadlinesPage::computeDeadline(int which)
{
    WaitCursor wait;
    DeadlineTab& t = tab(which);
    const DeadlineForm form = deadlineForm(which);
    // The logic draws into m_calendar itself; this method only reflects the outcome in the tab's
    // controls and the views.
    const DeadlineOutcome out = deadlines::computeDeadline(which, form, m_calendar);
    // The refusal text is shown only for an Unchanged outcome; an empty count or a computed
    // deadline hides it.
    t.refusal->setText(out.status == DeadlineStatus::Unchanged ? out.refusal : QString());
    t.refusal->setVisible(out.status == DeadlineStatus::Unchanged);
    switch (out.status) {
    case DeadlineStatus::Unchanged:
        // Refused: no end is shown, none can be exported, none is drawn.
        t.result->clear();
        t.result->setToolTip(QString());
        t.caption->setText(resultCaption(false));
        t.computed.reset();
        t.save->setEnabled(false);
        // forgetDeadline takes this deadline's earlier drawing off the calendar, so a refused
        // input leaves no bars of the earlier result.
        forgetDeadline(which, m_calendar);
        refreshCalendars();
        return;
    case DeadlineStatus::EmptyCount:
        // An empty count resets only the caption: the end shown, the exportable deadline and the
        // calendar keep the last result.
        t.caption->setText(resultCaption(false));
        return;
    case DeadlineStatus::Computed:
        break;
    }
    t.result->setText(out.resultText);
    t.result->setToolTip(out.explanation);
    t.caption->setText(resultCaption(true));
    t.computed = out.deadline;
    // computedForm keeps the form the end was computed from; exportedForm later takes everything
    // from it except the name.
    t.computedForm = form;
    t.save->setEnabled(true);
    // The month view moves to the month the logic stored in m_calendar.shownMonth.
    m_monthView->setMonth(m_calendar.shownMonth);
    refreshCalendars();
}

void DeadlinesPage::dateChanged(int which)
{
    if (dateChangeComputes(deadlineForm(which)))
        computeDeadline(which);
}

bool DeadlinesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // An object without the property gives an invalid value, which toInt turns into 0, and the
        // check below drops it.
        const int which = watched->property("deadline").toInt();
        if ((which == 1 || which == 2) && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
            && keyComputes(which, deadlineForm(which)))
            computeDeadline(which);
    }
    // The event is passed on in every case, so the edit still receives Enter and Tab still moves
    // the focus after the computation.
    return CalculatorPage::eventFilter(watched, event);
}

void DeadlinesPage::refreshCalendars()
{
    // Each of the four views reads its state through its pointer, so a repaint is all they need
    // after any state change.
    m_monthView->update();
    m_yearView->update();
    m_periodMonthView->update();
    m_periodYearView->update();
}

void DeadlinesPage::clearDeadlineCalendar()
{
    DeadlineForm first, second;
    // clearDeadlines empties both forms and the calendar, and the forms are then written into the
    // tabs; m_fillingInputs is not set, so the emptied texts are stored in the calculation too.
    clearDeadlines(m_calendar, first, second);
    for (int which = 1; which <= 2; ++which) {
        DeadlineTab& t = tab(which);
        const DeadlineForm& f = which == 1 ? first : second;
        t.type->setCurrentIndex(f.type);
        t.count->setText(f.count);
        t.event->setText(f.event);
        t.name->setText(f.name);
        t.suspensionFrom->setText(f.suspensionFrom);
        t.suspensionTo->setText(f.suspensionTo);
        t.suspensionName->setText(f.suspensionName);
        // The result, the export button and the refusal are reset directly here, because the
        // emptied inputs need not set off a computation that would reset them.
        t.result->clear();
        t.result->setToolTip(QString());
        t.computed.reset();
        t.save->setEnabled(false);
        t.refusal->clear();
        t.refusal->hide();
    }
    refreshCalendars();
}

void DeadlinesPage::chooseView(int subPage, int view)
{
    MonthView* month = subPage == 0 ? m_monthView : m_periodMonthView;
    YearView* year = subPage == 0 ? m_yearView : m_periodYearView;
    QRadioButton* const* buttons = subPage == 0 ? m_deadlineViews : m_periodViews;
    // Checking the button here lets the method be called without a click; when the call comes from
    // the toggled slot, the button is already checked and setChecked is skipped.
    if (!buttons[view]->isChecked())
        buttons[view]->setChecked(true);
    // For example, switching the deadline calendar from March 2013 in the month view to the year
    // view starts the year view at March 2013.
    const bool yearly = view == 1;
    month->setEnabled(!yearly);
    month->setVisible(!yearly);
    year->setEnabled(yearly);
    year->setVisible(yearly);
    // The deadline calendar carries the displayed date over; the period's
    // calendar keeps each view's own.
    if (subPage == 0) {
        if (yearly)
            year->setStart(month->month());
        else
            month->setMonth(year->start());
    }
    refreshCalendars();
}

// ---- .ics -------------------------------------------------------------------------

DeadlineForm DeadlinesPage::exportedForm(int which) const
{
    // The name as it stands now: one typed after the computation, not yet
    // confirmed by Tab, names the event too.
    DeadlineForm form = tab(which).computedForm;
    form.name = tab(which).name->text();
    return form;
}

bool DeadlinesPage::saveToCalendar(int which, const QString& fileName)
{
    const DeadlineTab& t = tab(which);
    // Without a computed deadline nothing is written, and false is returned.
    if (!t.computed)
        return false;
    const IcsMatter matter{m_context.calc.client, m_context.calc.subject};
    // The stamp is the current UTC time, while the UID depends only on the deadline number and the
    // matter, so a repeated export updates the same calendar event.
    const QByteArray text = deadlineIcs(which, *t.computed, exportedForm(which), QDateTime::currentDateTimeUtc(),
                                        deadlineUid(which, matter), matter)
                                .toUtf8();
    QFile file(fileName);
    // Both a failed open and a short write count as failure; the warning names the file and gives
    // the error in Czech.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        m_context.messages.warning(u("Soubor „%1“ nelze zapsat. %2").arg(fileName, czechFileError(file.errorString())));
        return false;
    }
    return true;
}

void DeadlinesPage::askAndSaveToCalendar(int which)
{
    const DeadlineTab& t = tab(which);
    if (!t.computed)
        return;
    // With no name typed, deadline 1 ending on 30 January 2014 suggests "Lhůta 1 2014-01-30.ics".
    QString suggested = deadlineTitle(which, exportedForm(which)) + QStringLiteral(" ")
                        + t.computed->end.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".ics");
    suggested.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    // With no dialog function set, the answer is empty and nothing is saved.
    const QString fileName = askIcsFile ? askIcsFile(suggested) : QString();
    if (!fileName.isEmpty())
        saveToCalendar(which, fileName);
}

// ---- length of a period ---------------------------------------------------------

void DeadlinesPage::periodChanged(bool endChanged)
{
    const PeriodOutcome out = computePeriod(m_periodStart->text(), m_periodEnd->text(), endChanged, m_periodCalendar);
    // A refused period leaves the caption, the length and both period views as they were.
    if (!out.computed)
        return;
    m_periodCaption->setText(periodCaption(true));
    // Both days are counted, so a start of 1 March and an end of 3 March show "3 dny".
    m_periodLength->setText(out.text);
    m_periodMonthView->setMonth(m_periodCalendar.shownMonth);
    refreshCalendars();
}

void DeadlinesPage::clearPeriodCalendar()
{
    // Only the bars and the marks are emptied; the state's shown month stays, so the views keep
    // their place.
    m_periodCalendar.bars.clear();
    m_periodCalendar.marks.clear();
    m_periodStart->clear();
    m_periodEnd->clear();
    m_periodLength->clear();
    refreshCalendars();
}

// ---- holiday list -----------------------------------------------------------------

void DeadlinesPage::showHolidayList(int year)
{
    const QList<HolidayListRow> rows = holidayList(year);
    // clearContents drops the old items; setRowCount then fits the table to the new list, which is
    // empty for a year outside 1951 … 2100.
    m_holidayList->clearContents();
    m_holidayList->setHorizontalHeaderLabels({QStringLiteral("datum"), QStringLiteral("název")});
    m_holidayList->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // The table takes ownership of each new item, and the next clearContents deletes it.
        m_holidayList->setItem(i, 0, new QTableWidgetItem(rows.at(i).date));
        m_holidayList->setItem(i, 1, new QTableWidgetItem(rows.at(i).name));
    }
}

PageWidgets deadlines::pageWidgets()
{
    return pageWidgetsOf<DeadlinesPage>();
}
