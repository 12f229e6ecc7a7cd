#pragma once
// A calculator page of the main window's pager ("Prodlení", "Odměna a náhrady
// advokáta", "Soudní poplatky", …). The main window keeps a table of pages and
// drives every page through this interface only: the first activation, the
// reset of all pages, the refresh after a document was opened, the focus
// rules, the help topics and the links. Adding a page is new files plus one
// row in the page table (`src/pages/pagelist.h`).
//
// The window builds a page when it is first shown or asked for. A page built
// after the first activation gets, right after its constructor, what the
// others got at the start: prepareFirstActivation(), resetInputs(),
// finishFirstActivation(), then refreshFromCalculation() for what the
// calculation holds by then (the window keeps the calculation's texts across
// that reset). So a page needs nothing of its own to be built late.

#include <QTabWidget>
#include <QWidget>

class AppSettings;
class Calculation;
class Messages;
class VatColumnViews;

struct PageContext {
    Calculation& calc;
    Messages& messages;
    AppSettings& settings;
    QString programFolder;    // with a trailing separator
    VatColumnViews& vatViews; // grid views with VAT columns register here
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

    // The first activation, before the reset of all pages: the sub-pagers go
    // to their first page and the page prepares what it sets up once.
    virtual void prepareFirstActivation() { subPager()->setCurrentIndex(0); }

    // The page's share of the reset of all pages: inputs back to their start
    // values (the grids are cleared by the main window).
    virtual void resetInputs() = 0;

    // The first activation, after the reset: what the page loads from files
    // or sets once the inputs are in place. False stops the remaining steps
    // of the first activation (the rate table that cannot be read).
    virtual bool finishFirstActivation() { return true; }

    // A document was opened: show what the calculation holds for this page
    // beyond its grids (its note).
    virtual void refreshFromCalculation() { }

    // The help topic of sub-page `index`; 0 when it has none of its own (the
    // main pager's topic applies).
    virtual int helpTopic(int index) const = 0;

    // The main window tells the page whether it is the main pager's current
    // page: a sub-pager moves the focus only while its page is current.
    virtual void setActiveInMainPager(bool active) { m_activeInMainPager = active; }
    bool isActiveInMainPager() const { return m_activeInMainPager; }

signals:
    // A link of "Související předpisy": hand the reference (document, part)
    // to the information system; `address` is the law's public text, opened
    // where the information system is not installed.
    void infoSystemRequested(int document, int part, const QString& address);

protected:
    PageContext& m_context;
    bool m_activeInMainPager = false;
};

// How the window builds a page: each page's widget library gives its own as
// `PageWidgets <page>::pageWidgets()` (see `src/pages/pagelist.h`).
struct PageWidgets {
    CalculatorPage* (*create)(PageContext&);
    const QMetaObject* type;
};

template <typename Page>
PageWidgets pageWidgetsOf()
{
    return {[](PageContext& context) -> CalculatorPage* { return new Page(context); }, &Page::staticMetaObject};
}
