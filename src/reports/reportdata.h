#pragma once
// The value providers of the two reports: the data sets (one record per grid
// row, record i = row i + 1), their fields with the grid columns they read,
// the report variables and the flags. They read the calculation cell by cell
// and compute nothing but the re-formatted footer sums and the plain text of
// the tree texts.

#include "reports/reportmodel.h"
#include "shell/calculation.h"

namespace report {

// What the reports print besides the grids, worked out above the reports by
// whoever asks for a report (the window, the command line): the matter's
// summary, a row a part (caption, amount as shown, page), and the wording for
// the petition. Empty: not printed.
struct MatterExtras {
    QList<QStringList> summaryRows;
    QString petition;
};

// The data set of the summary section and its fields.
inline constexpr const char* kSummaryDataSet = "frxUDS_Souhrn";

// Records of a grid: its rows up to the row counter.
int recordCount(const CalcGrid& grid);

// A footer sum in "#,##0.00"; a sum cell that does not read as a number is
// printed as it stands.
QString footerSum(const CalcGrid& grid, int column);

// The notes of the rows that carry a source note (CalcGrid::rowSourceNote),
// among the grid's records: each distinct note once, in the order of its
// first row, after the numbers of its rows ("Řádek 2: …", "Řádky 1, 3: …").
QStringList sourceNotes(const CalcGrid& grid);

// Said instead of a report whose footer sum would not be whole: the list's
// caption and the grid's refusal (CalcGrid::sumRefusal).
QString sumRefusalMessage(const QString& list, const QString& refusal);

// The interest report's title: "Úrok z prodlení - obchodní zákoník" while
// every claim fell due before 1 January 2014 (the commercial code), then
// "Úrok z prodlení".
QString interestTitle(const CalcGrid& claims);

// `frxReportUrokZProdleniGetValue` and the interest report's variables.
class InterestSource : public ValueSource {
public:
    explicit InterestSource(const Calculation& calc, MatterExtras extras = {});
    int recordCount(const QString& dataSet) const override;
    QString fieldValue(const QString& dataSet, const QString& field, int record) const override;
    QString variable(const QString& name) const override;
    bool flag(const QString& name) const override;
    QStringList notes(const QString& dataSet) const override;

    // Why the report cannot be printed: a footer sum that is not whole.
    // Empty when every sum is.
    QString sumRefusal() const;

private:
    const Calculation& m_calc;
    MatterExtras m_extras;
};

// `frxReportMainGetValue`, the main report's variables and flags.
class MainSource : public ValueSource {
public:
    MainSource(const Calculation& calc, bool vatPayer, bool amortisation, MatterExtras extras = {});
    int recordCount(const QString& dataSet) const override;
    QString fieldValue(const QString& dataSet, const QString& field, int record) const override;
    QString variable(const QString& name) const override;
    bool flag(const QString& name) const override;
    QStringList notes(const QString& dataSet) const override;

    // Whether any section prints.
    bool anySection() const;
    // Why the report cannot be printed: the sum of a printed section that is
    // not whole. Empty when every one is.
    QString sumRefusal() const;

private:
    const Calculation& m_calc;
    bool m_vat;
    bool m_amortisation;
    MatterExtras m_extras;
};

} // namespace report
