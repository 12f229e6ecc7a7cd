#pragma once
// A page of the main window's pager that holds a sub-pager ("Prodlení",
// "Odměna a náhrady advokáta", "Soudní poplatky", …). The main window owns the
// pages; each page owns its controls and grid views and calls its page logic.

#include <QTabWidget>
#include <QWidget>

class AppSettings;
class Calculation;
class Messages;

struct PageContext {
    Calculation& calc;
    Messages& messages;
    AppSettings& settings;
    QString programFolder; // with a trailing separator
};

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    CalculatorPage(PageContext& context, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_context(context)
    {
    }

    // The page's own sub-pager.
    virtual QTabWidget* subPager() const = 0;

    // The control that receives the focus when sub-page `index` becomes
    // visible; `withinOwnPager` is true when the user switched sub-pages on
    // this page's own pager, false when the page was reached through the main
    // pager. nullptr: leave the focus alone.
    virtual QWidget* focusTarget(int index, bool withinOwnPager) const = 0;

    // The page's share of the reset of all pages: inputs back to their start
    // values (the grids are cleared by the main window).
    virtual void resetInputs() = 0;

    // The main window tells the page whether it is the main pager's current
    // page: a sub-pager moves the focus only while its page is current.
    virtual void setActiveInMainPager(bool active) { m_activeInMainPager = active; }
    bool isActiveInMainPager() const { return m_activeInMainPager; }

protected:
    PageContext& m_context;
    bool m_activeInMainPager = false;
};
