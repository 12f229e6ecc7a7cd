#pragma once
// The buttons "Aktualizovat z ČNB" and "Načíst ze souboru…" of "Sazby ČNB":
// the download with its progress and "Storno", or the choice of two files;
// then the check and the differences (interest/rateupdate.h), shown before
// anything is written, with "Převzít" and "Zrušit". Thin: what is checked,
// merged and written is decided by the page logic.

#include "interest/net/ratefetcher.h"
#include "interest/rateupdate.h"

#include <QObject>
#include <functional>

class QProgressDialog;
class QWidget;
struct PageContext;

class RateUpdateFlow : public QObject {
    Q_OBJECT
public:
    RateUpdateFlow(PageContext& context, QWidget* parent);

    void updateFromBank();
    void updateFromFiles();
    // Shows the differences; true when the user takes them ("Převzít"). The
    // window asks with a dialog; tests answer here.
    std::function<bool(const QStringList& preview)> confirm;
    // Which files to read ("Načíst ze souboru…"); the window asks with a file
    // dialog.
    std::function<QStringList()> chooseFiles;

    bool isRunning() const { return m_fetcher.isRunning(); }

signals:
    // The table was written: the page reads it again.
    void tableTaken();

private:
    void fetched();
    void offer(const interest::RatePlan& plan);
    bool askToTake(const QStringList& preview);
    QStringList askForFiles();

    PageContext& m_context;
    QWidget* m_parent;
    interest::RateFetcher m_fetcher;
    QProgressDialog* m_progress = nullptr;
};
