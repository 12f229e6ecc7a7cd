#pragma once
// One calculation: what a document saves and a report prints. The client and
// the subject, the free notes of the pages and the nine calculation grids.
// The main window owns one; the page logic writes its grids and sets the
// modified flag through it.

#include "shell/calcgrid.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class Calculation : public QObject {
    Q_OBJECT
public:
    // The grids, by the page that fills them.
    enum GridId {
        Claims,           // grdUrokZProdleni1
        Payments,         // grdUrokZProdleni2
        CourtProceedings, // grdSoudniPoplatkyRizeni
        CourtActs,        // grdSoudniPoplatkyUkony
        TariffFees,       // grdOdmenaAdvokataTarif
        FlatFees,         // grdOdmenaAdvokataPausal
        LostTime,         // grdNPC
        Travel,           // grdCestovniNahrady
        ProvenFares,      // grdProkazaneJizdne
        GridCount
    };

    explicit Calculation(QObject* parent = nullptr);

    CalcGrid& grid(GridId id) { return *m_grids[id]; }
    const CalcGrid& grid(GridId id) const { return *m_grids[id]; }
    CalcGrid& claims() { return grid(Claims); }
    CalcGrid& payments() { return grid(Payments); }

    // The unsaved-changes flag ("Modified"). Besides what sets it, every edit
    // of a text the document stores (client, subject, the notes, the report
    // and petition ticks, the deadline inputs) counts as a change until the next setModified(false): the
    // widgets that edit them need not remember to set it.
    bool isModified() const { return m_modified || storedTexts() != m_savedTexts; }
    // false: what the calculation holds now is what is saved.
    void setModified(bool modified = true);

    // The Delete key on data row `row` of a grid: the row goes, the grid is
    // renumbered and re-summed and the calculation marked as changed. False,
    // and nothing changed, when there is no such row.
    bool deleteRow(GridId id, int row);

    // Clears every grid to header and sum row, counters 1.
    void clearGrids();

    // The statement and the claims' interest and owed columns follow from
    // the claims and the payments. Whatever changes those marks them stale;
    // whatever shows, prints or sums them asks for them current first. The
    // page logic that can compute them registers how (with its rates); a
    // calculation without it keeps them as they are.
    void markStatementStale() { m_statementStale = true; }
    void markStatementCurrent() { m_statementStale = false; }
    bool isStatementStale() const { return m_statementStale; }
    void setStatementRefresher(std::function<void()> refresher);
    // Recomputes them when stale; a cache of what the rows already say, so
    // a reader that holds the calculation read-only may ask too.
    void ensureStatementCurrent() const;

    QString client;
    QString subject;
    QString noteInterest;  // mUrok
    QString noteFees;      // mOdmenaAdvokata
    QString noteCourtFees; // mSoudniPoplatky
    QString noteTravel;    // mCestovniNahrady
    // The statement's account (mVypocet), as the last run wrote it; current
    // after ensureStatementCurrent(). The interest report prints it.
    QString statement;

    // The inputs of "Lhůtník" as typed, which the document keeps: per
    // deadline (tab "1" and "2") the kind (the index of "Typ lhůty" as a
    // number, empty for none), the count, the event, the name and the
    // suspension; and the two days of "Délka lhůty". All empty until the user
    // types into the page.
    struct DeadlineTexts {
        QString kind, count, event, name, suspensionFrom, suspensionTo, suspensionName;
        bool operator==(const DeadlineTexts&) const = default;
    };
    std::array<DeadlineTexts, 2> deadlines;
    QString periodStart;
    QString periodEnd;

    // The items of the report check list `clbReports`, in its order.
    enum ReportItem {
        ReportTariff,
        ReportFlat,
        ReportLostTime,
        ReportProceedings,
        ReportActs,
        ReportTravel,
        ReportFares,
        ReportItemCount
    };
    // Ticked items; all ticked at the first activation.
    std::array<bool, ReportItemCount> reportChoices{true, true, true, true, true, true, true};
    // The tick "včetně nákladů řízení" of the petition's wording ("Souhrn").
    bool petitionWithCosts = false;

signals:
    void modifiedChanged(bool modified);

private:
    // The stored texts and ticks, as one comparable value.
    QStringList storedTexts() const;

    std::array<std::unique_ptr<CalcGrid>, GridCount> m_grids;
    bool m_modified = false;
    QStringList m_savedTexts;
    mutable bool m_statementStale = false;
    std::function<void()> m_statementRefresher;
};
