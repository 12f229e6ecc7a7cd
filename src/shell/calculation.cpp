#include "shell/calculation.h"

namespace {

CalcGrid::Layout layoutOf(Calculation::GridId id)
{
    using RH = CalcGrid::RowHeights;
    switch (id) {
    case Calculation::Claims:
        // Column 9 holds the type marker, not shown; column 10 the recovery
        // costs, added after the marker so that every older column keeps
        // its number; column 11 (hidden) the rate as shown in the place of
        // column 5, whose text saved documents tell the claim's kind by.
        return {"grdUrokZProdleni1",
                {"částka", "od", "do", "dnů", "sazba", "úrok", "dlužná částka", "poznámka", "", "náklady"},
                {6, 7, 10},
                1,
                RH::Fixed,
                {1, 6, 7, 10},
                {9},
                {{5, 11}}};
    case Calculation::Payments:
        return {"grdUrokZProdleni2", {"částka", "datum úhrady", "pohledávka č."}, {1}, 0, RH::Fixed, {1}};
    case Calculation::CourtProceedings:
        return {"grdSoudniPoplatkyRizeni", {"datum", "řízení", "částka", "poznámka"}, {3}, 0, RH::FitAlways, {3}};
    case Calculation::CourtActs:
        return {"grdSoudniPoplatkyUkony", {"datum", "úkon", "částka", "poznámka"}, {3}, 0, RH::FitAlways, {3}};
    case Calculation::TariffFees:
        // Column 10 (hidden) holds what an act of § 14b was computed from.
        return {"grdOdmenaAdvokataTarif",
                {"datum", "úkon", "tarifní hodnota", "odměna", "výdaje", "celkem", "DPH", "celkem s DPH", "poznámka"},
                {6, 8},
                1,
                RH::FitAlways,
                {3, 4, 5, 6, 7, 8}};
    case Calculation::FlatFees:
        return {"grdOdmenaAdvokataPausal",
                {"datum", "úkon", "paušál", "DPH", "celkem s DPH", "poznámka"},
                {3, 5},
                0,
                RH::FitAlways,
                {3, 4, 5}};
    case Calculation::LostTime:
        return {"grdNPC", {"datum", "náhrada", "částka bez", "DPH", "částka s", "poznámka"}, {3, 5}, 0, RH::FitAlways,
                {3, 4, 5}};
    case Calculation::Travel:
        return {"grdCestovniNahrady",
                {"datum", "vozidlo", "km", "cena za palivo", "amortizace", "cest.náhrada bez DPH", "DPH", "CELKEM",
                 "poznámka"},
                {6, 8},
                0,
                RH::FitAtReset,
                {4, 5, 6, 7, 8}};
    case Calculation::ProvenFares:
        return {"grdProkazaneJizdne",
                {"datum", "částka bez", "DPH", "částka s DPH", "poznámka"},
                {2, 4},
                0,
                RH::FitAtReset,
                {2, 3, 4}};
    case Calculation::GridCount:
        break;
    }
    return {};
}

} // namespace

Calculation::Calculation(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < GridCount; ++i)
        m_grids[i] = std::make_unique<CalcGrid>(layoutOf(GridId(i)));
    m_savedTexts = storedTexts();
}

void Calculation::setModified(bool modified)
{
    // Told whenever the answer of isModified() changes, also when only the
    // texts' saved state moved (the window's title follows it).
    const bool was = isModified();
    if (!modified)
        m_savedTexts = storedTexts();
    m_modified = modified;
    if (isModified() != was)
        emit modifiedChanged(isModified());
}

QStringList Calculation::storedTexts() const
{
    QString ticks;
    for (bool ticked : reportChoices)
        ticks += ticked ? QLatin1Char('1') : QLatin1Char('0');
    ticks += petitionWithCosts ? QLatin1Char('1') : QLatin1Char('0');
    QStringList texts{client, subject, noteInterest, noteFees, noteCourtFees, noteTravel, ticks};
    for (const DeadlineTexts& d : deadlines)
        texts << d.kind << d.count << d.event << d.name << d.suspensionFrom << d.suspensionTo << d.suspensionName;
    texts << periodStart << periodEnd;
    return texts;
}

bool Calculation::deleteRow(GridId id, int row)
{
    if (!grid(id).deleteRow(row))
        return false;
    setModified();
    return true;
}

void Calculation::clearGrids()
{
    for (auto& g : m_grids)
        g->clear();
    markStatementStale();
}

void Calculation::setStatementRefresher(std::function<void()> refresher)
{
    m_statementRefresher = std::move(refresher);
}

void Calculation::ensureStatementCurrent() const
{
    if (!m_statementStale || !m_statementRefresher)
        return;
    m_statementStale = false; // the refresher reads the rows, which must not ask again
    m_statementRefresher();
}
