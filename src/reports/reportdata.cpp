/*
 * Serves the two reports' data from a Calculation: InterestSource answers for the interest report
 * and MainSource for the main report, each through recordCount, fieldValue, variable, flag, notes
 * and sumRefusal. Static tables map each data set's name (compared without letter case) to a grid,
 * and each field name to a grid column. A field gets a second column where its value without VAT
 * differs. SectionMap adds the main report's check-list item, flag and footer columns. Report
 * record r reads grid row r + 1, and only rows within recordCount count.
 */
#include "reports/reportdata.h"

#include "reports/htmltotext.h"
#include "shell/czech.h"
#include "shell/datedrule.h"

#include <vector>

namespace report {

namespace {

constexpr int kNever = -1; // declared, never supplied
constexpr int kSame = -2;  // no VAT variant
// The claims grid's column of the recovery costs (the amount, or empty).
constexpr int kClaimCosts = 10;

// One report field: its grid column, the column used instead when VAT is off (kSame keeps column),
// and whether the cell's markup is turned into plain text.
struct FieldMap {
    const char* name;
    int column;
    int columnWithoutVat = kSame;
    bool html = false;
};

// A data set: its name as the report asks for it, the grid it reads, and its fields in any order.
struct DataSetMap {
    const char* name;
    Calculation::GridId grid;
    std::vector<FieldMap> fields;
};

// A section of the main report: its data set, the check-list item and the
// flag it drives, and the column of its footer sum.
struct SectionMap {
    DataSetMap data;
    Calculation::ReportItem item;
    const char* flag;
    const char* sumVariable;
    // Read with VAT. sumColumnWithoutVat replaces it when the payer is not a VAT payer, as with 8
    // and 6 in the tariff section.
    int sumColumn;
    int sumColumnWithoutVat;
    const char* caption; // the section's caption in the report
};

// Built once on first call. Only the interest report reads these two sets.
const std::vector<DataSetMap>& interestSets()
{
    static const std::vector<DataSetMap> sets{
        {"frxUserDataSetUrokPohledavky",
         Calculation::Claims,
         {{"sequence", 0},
          {"amount", 1},
          {"from", 2},
          {"to", 3},
          {"days", 4},
          {"tarif", 5},
          {"interest", 6},
          {"debt", 7},
          {"suma1", kNever},
          {"costs", kClaimCosts}}},
        {"frxUserDataSetUrokUhrady", Calculation::Payments, {{"sequence2", 0}, {"amount2", 1}, {"date", 2}}},
    };
    return sets;
}

const std::vector<SectionMap>& mainSections()
{
    // The order here is the order in which sumRefusal checks the sections.
    static const std::vector<SectionMap> sections{
        {{"frxUDS_OA_Tarif",
          Calculation::TariffFees,
          {{"id_OA_T", 0},
           {"date_OA_T", 1},
           {"text_OA_T", 2, kSame, true},
           {"tarif_OA_T", kNever},
           {"odmena_OA_T", 4},
           {"hotove_OA_T", 5},
           {"dph_OA_T", 7},
           {"odm_dph_OA_T", 8, 6},
           {"note_OA_T", 9}}},
         Calculation::ReportTariff,
         "OA_T",
         "suma_OA_T",
         8,
         6,
         "Odměna advokáta - tarifní"},
        {{"frxUDS_OA_Pausal",
          Calculation::FlatFees,
          {{"id_OA_P", 0},
           {"date_OA_P", 1},
           {"text_OA_P", 2, kSame, true},
           {"pausal_OA_P", 3},
           {"dph_OA_P", 4},
           {"pausal_dph_OA_P", 5, 3},
           {"note_OA_P", 6}}},
         Calculation::ReportFlat,
         "OA_P",
         "suma_OA_P",
         5,
         3,
         "Odměna advokáta - paušální"},
        {{"frxUDS_OA_NPC",
          Calculation::LostTime,
          {{"id_NPC", 0},
           {"date_NPC", 1},
           {"text_NPC", 2, kSame, true},
           {"castka_NPC", 3},
           {"dph_NPC", 4},
           {"castka_dph_NPC", 5, 3},
           {"note_NPC", 6}}},
         Calculation::ReportLostTime,
         "NPC",
         "suma_NPC",
         5,
         3,
         "Náhrada za promeškaný čas"},
        {{"frxUDS_SP_R",
          Calculation::CourtProceedings,
          {{"id_SP_R", 0}, {"date_SP_R", 1}, {"text_SP_R", 2}, {"castka_SP_R", 3}, {"note_SP_R", 4}}},
         Calculation::ReportProceedings,
         "SP_R",
         "suma_SP_R",
         3,
         3,
         "Poplatky za řízení"},
        {{"frxUDS_SP_U",
          Calculation::CourtActs,
          {{"id_SP_U", 0}, {"date_SP_U", 1}, {"text_SP_U", 2}, {"castka_SP_U", 3}, {"note_SP_U", 4}}},
         Calculation::ReportActs,
         "SP_U",
         "suma_SP_U",
         3,
         3,
         "Poplatky za úkony"},
        {{"frxUDS_CN",
          Calculation::Travel,
          {{"id_CN", 0},
           {"date_CN", 1},
           {"car_CN", 2},
           {"km_CN", 3},
           {"phm_CN", 4},
           {"am_CN", 5},
           {"castka_CN", 6},
           {"dph_CN", 7},
           {"castka_dph_CN", 8, 6},
           {"note_CN", 9}}},
         Calculation::ReportTravel,
         "CN",
         "suma_CN",
         8,
         6,
         "Cestovní náhrady"},
        {{"frxUDS_PJ",
          Calculation::ProvenFares,
          {{"id_PJ", 0}, {"date_PJ", 1}, {"castka_PJ", 2}, {"dph_PJ", 3}, {"castka_dph_PJ", 4, 2}, {"note_PJ", 5}}},
         Calculation::ReportFares,
         "PJ",
         "suma_PJ",
         4,
         2,
         "Prokázané jízdné"},
    };
    return sections;
}

// Linear search by name without letter case, returning nullptr when none matches. The accessor
// lets one search serve DataSetMap lists (itself) and SectionMap lists (dataOf).
template <typename Map>
const Map* findByName(const std::vector<Map>& maps, const QString& name, const DataSetMap& (*data)(const Map&))
{
    for (const Map& m : maps)
        if (name.compare(QLatin1String(data(m).name), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const DataSetMap& itself(const DataSetMap& m)
{
    return m;
}

const DataSetMap& dataOf(const SectionMap& m)
{
    return m.data;
}

QString valueOf(const DataSetMap& set, const Calculation& calc, const QString& field, int record, bool vat)
{
    const CalcGrid& grid = calc.grid(set.grid);
    // Bounds go by recordCount, not the grid's size, so rows past the records read as empty.
    if (record < 0 || record >= recordCount(grid))
        return QString();
    for (const FieldMap& f : set.fields) {
        if (field.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0)
            continue;
        // Example: odm_dph_OA_T reads column 6 when vat is false and column 8 when vat is true.
        // Record 0 reads grid row 1.
        const int column = !vat && f.columnWithoutVat != kSame ? f.columnWithoutVat : f.column;
        if (column == kNever)
            return QString();
        const QString cell = grid.shownText(record + 1, column); // as the grid shows it
        return f.html ? HtmlToText(cell) : cell;
    }
    return QString();
}

// Dated: the commercial code's late-payment interest ends with the claims
// that fall due from 1 January 2014 (the new civil code).
const DatedRule<const char*>& interestTitles()
{
    static const DatedRule<const char*> rule{
        {QDate(), "Úrok z prodlení - obchodní zákoník", "zák. 513/1991 Sb."},
        {QDate(2014, 1, 1), "Úrok z prodlení", "zák. 90/2012 Sb. (zrušení zák. 513/1991 Sb.)", "SECONDARY"},
    };
    return rule;
}

} // namespace

int recordCount(const CalcGrid& grid)
{
    // Example: rowCounter 5 with 3 data rows gives 3, and a rowCounter of 0 or 1 gives 0.
    return std::clamp(grid.rowCounter() - 1, 0, grid.dataRowCount());
}

QString footerSum(const CalcGrid& grid, int column)
{
    const QString cell = grid.sumText(column);
    // A sum that parses is printed again in the program's amount format. Any other text, such as
    // an empty cell, passes through unchanged.
    const std::optional<double> value = cz::tryParseNumber(cell);
    return value ? cz::formatAmount(*value) : cell;
}

QStringList sourceNotes(const CalcGrid& grid)
{
    QStringList notes;
    QList<QList<int>> rows;
    const int records = recordCount(grid);
    for (int row : grid.rowsWithSourceNotes()) {
        // Stops at the first noted row past the records, so rows after it are not read.
        if (row > records)
            break;
        const QString note = grid.rowSourceNote(row);
        // Rows with the same note text share one line, in the order their notes first appear.
        // Example: rows 1 and 3 with note A and row 2 with note B give "Řádky 1, 3: A", then
        // "Řádek 2: B".
        const qsizetype at = notes.indexOf(note);
        if (at < 0) {
            notes << note;
            rows << QList<int>{row};
        } else {
            rows[at] << row;
        }
    }
    QStringList lines;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        QStringList numbers;
        for (int row : rows.at(i))
            numbers << QString::number(row);
        lines << (numbers.size() == 1 ? QStringLiteral("Řádek ") : QStringLiteral("Řádky "))
                     + numbers.join(QStringLiteral(", ")) + QStringLiteral(": ") + notes.at(i);
    }
    return lines;
}

// Names the list or section first, then gives the grid's own refusal on a second line.
QString sumRefusalMessage(const QString& list, const QString& refusal)
{
    return QStringLiteral("Sestavu nelze vytisknout, součet by nebyl úplný.\n%1: %2").arg(list, refusal);
}

QString interestTitle(const CalcGrid& claims)
{
    QDate latest;
    for (int r = 1; r <= recordCount(claims); ++r) {
        // Column 2 is the one the claims set reports as from. A single unreadable date decides at
        // once, in favour of the rule's last row.
        const std::optional<QDate> due = cz::tryParseDate(claims.cell(r, 2));
        if (!due)
            return QString::fromUtf8(interestTitles().rows().last().value); // unknown: the law of today
        if (!latest.isValid() || *due > latest)
            latest = *due;
    }
    // The latest due date chooses the title. With no claims, today's date does, and the last row's
    // value serves as the fallback.
    const QDate when = latest.isValid() ? latest : QDate::currentDate();
    return QString::fromUtf8(interestTitles().valueAt(when, interestTitles().rows().last().value));
}

// ---- interest report ---------------------------------------------------------

InterestSource::InterestSource(const Calculation& calc, MatterExtras extras)
    : m_calc(calc)
    , m_extras(std::move(extras))
{
    // Never a report from a statement that the last change left behind.
    m_calc.ensureStatementCurrent();
}

int InterestSource::recordCount(const QString& dataSet) const
{
    const DataSetMap* set = findByName(interestSets(), dataSet, &itself);
    return set ? report::recordCount(m_calc.grid(set->grid)) : 0;
}

QString InterestSource::fieldValue(const QString& dataSet, const QString& field, int record) const
{
    const DataSetMap* set = findByName(interestSets(), dataSet, &itself);
    // The interest report always reads the VAT columns. Its fields keep kSame, so this choice
    // changes nothing.
    return set ? valueOf(*set, m_calc, field, record, true) : QString();
}

QString InterestSource::variable(const QString& name) const
{
    const CalcGrid& claims = m_calc.grid(Calculation::Claims);
    // Variable names are compared with letter case, unlike data set and field names.
    if (name == QLatin1String("title"))
        return interestTitle(claims);
    // Columns 7 and 6 are the debt and interest columns of the claims map.
    if (name == QLatin1String("suma1"))
        return QStringLiteral("Celk.dlužná částka: ") + footerSum(claims, 7);
    if (name == QLatin1String("suma_urok"))
        return QStringLiteral("Celková suma úroků: ") + footerSum(claims, 6);
    if (name == QLatin1String("suma2"))
        return QStringLiteral("Suma: ") + footerSum(m_calc.grid(Calculation::Payments), 1);
    // suma_celk is the statement text itself, with no label added.
    if (name == QLatin1String("suma_celk"))
        return m_calc.statement;
    if (name == QLatin1String("petit"))
        return m_extras.petition;
    if (name == QLatin1String("suma_naklady"))
        return QStringLiteral("Náklady spojené s uplatněním pohledávek: ") + footerSum(claims, kClaimCosts);
    if (name == QLatin1String("suma_celkem")) {
        // The debt with the costs: the two sums as the sum row shows them.
        const std::optional<double> debt = cz::tryParseNumber(claims.sumText(7));
        const std::optional<double> costs = cz::tryParseNumber(claims.sumText(kClaimCosts));
        if (!debt || !costs)
            return QString();
        return QStringLiteral("Celkem s náklady: ") + cz::formatAmount(*debt + *costs);
    }
    return QString();
}

bool InterestSource::flag(const QString& name) const
{
    // "petit": the wording for the petition was asked for.
    if (name == QLatin1String("petit"))
        return !m_extras.petition.isEmpty();
    // "costs": some claim carries the recovery costs.
    if (name == QLatin1String("costs")) {
        const CalcGrid& claims = m_calc.grid(Calculation::Claims);
        for (int r = 1; r <= report::recordCount(claims); ++r) {
            // Only cells within the records count, and any non-empty costs cell sets the flag.
            if (!claims.cell(r, kClaimCosts).isEmpty())
                return true;
        }
        return false;
    }
    // Any other flag is on here, whereas the main report's flag answers off for unknown names.
    return true;
}

QStringList InterestSource::notes(const QString& dataSet) const
{
    const DataSetMap* set = findByName(interestSets(), dataSet, &itself);
    return set ? sourceNotes(m_calc.grid(set->grid)) : QStringList();
}

QString InterestSource::sumRefusal() const
{
    const struct {
        Calculation::GridId grid;
        int column;
        const char* list;
    } sums[] = {{Calculation::Claims, 6, "Pohledávky"},
                {Calculation::Claims, 7, "Pohledávky"},
                {Calculation::Payments, 1, "Úhrady"}};
    // The first grid sum that refuses decides the message, checked in this order: claims interest,
    // claims debt, then payments.
    for (const auto& s : sums) {
        const QString refusal = m_calc.grid(s.grid).sumRefusal(s.column);
        if (!refusal.isEmpty())
            return sumRefusalMessage(QString::fromUtf8(s.list), refusal);
    }
    return QString();
}

// ---- main report -----------------------------------------------------------

MainSource::MainSource(const Calculation& calc, bool vatPayer, bool amortisation, MatterExtras extras)
    : m_calc(calc)
    , m_vat(vatPayer)
    , m_amortisation(amortisation)
    , m_extras(std::move(extras))
{
}

// The summary section: one record a part, "souhrn_text", "souhrn_castka",
// "souhrn_stranka"; printed when the caller gave a summary ("Souhrn").
namespace {
bool isSummary(const QString& dataSet)
{
    // kSummaryDataSet is matched without letter case, like the section data sets.
    return dataSet.compare(QLatin1String(kSummaryDataSet), Qt::CaseInsensitive) == 0;
}
} // namespace

int MainSource::recordCount(const QString& dataSet) const
{
    if (isSummary(dataSet))
        return int(m_extras.summaryRows.size());
    const SectionMap* s = findByName(mainSections(), dataSet, &dataOf);
    return s ? report::recordCount(m_calc.grid(s->data.grid)) : 0;
}

QString MainSource::fieldValue(const QString& dataSet, const QString& field, int record) const
{
    if (isSummary(dataSet)) {
        // The three names pick positions 0, 1 and 2 of a summary row. A row shorter than that
        // reads as empty for the missing fields, as does any other field name.
        static const char* const fields[] = {"souhrn_text", "souhrn_castka", "souhrn_stranka"};
        if (record < 0 || record >= m_extras.summaryRows.size())
            return QString();
        const QStringList& row = m_extras.summaryRows.at(record);
        for (int i = 0; i < 3; ++i)
            if (field.compare(QLatin1String(fields[i]), Qt::CaseInsensitive) == 0)
                return i < row.size() ? row.at(i) : QString();
        return QString();
    }
    const SectionMap* s = findByName(mainSections(), dataSet, &dataOf);
    // Main-report fields follow the VAT payer setting, which picks each field's column.
    return s ? valueOf(s->data, m_calc, field, record, m_vat) : QString();
}

QString MainSource::variable(const QString& name) const
{
    if (name == QLatin1String("klient"))
        return QStringLiteral("Klient: ") + m_calc.client;
    if (name == QLatin1String("popis"))
        return QStringLiteral("Popis: ") + m_calc.subject;
    if (name == QLatin1String("celkem"))
        return m_vat ? QStringLiteral("celkem s DPH") : QStringLiteral("celkem");
    for (const SectionMap& s : mainSections()) {
        if (name != QLatin1String(s.sumVariable))
            continue;
        const CalcGrid& grid = m_calc.grid(s.data.grid);
        // An empty section's sum is empty rather than a formatted zero.
        if (report::recordCount(grid) == 0)
            return QString();
        // Example: the tariff section uses column 8 for a VAT payer and column 6 otherwise.
        return footerSum(grid, m_vat ? s.sumColumn : s.sumColumnWithoutVat);
    }
    return QString();
}

bool MainSource::flag(const QString& name) const
{
    if (name == QLatin1String("DPH"))
        return m_vat;
    if (name == QLatin1String("Amortizace"))
        return m_amortisation;
    if (name == QLatin1String("Souhrn"))
        return !m_extras.summaryRows.isEmpty();
    for (const SectionMap& s : mainSections())
        if (name == QLatin1String(s.flag))
            return m_calc.reportChoices[s.item] && report::recordCount(m_calc.grid(s.data.grid)) > 0;
    // Unknown flags are off.
    return false;
}

QStringList MainSource::notes(const QString& dataSet) const
{
    const SectionMap* s = findByName(mainSections(), dataSet, &dataOf);
    // The summary data set has no section map, so it has no notes.
    return s ? sourceNotes(m_calc.grid(s->data.grid)) : QStringList();
}

QString MainSource::sumRefusal() const
{
    for (const SectionMap& s : mainSections()) {
        // Sections that will not print are skipped, so their sums cannot stop the report.
        if (!flag(QLatin1String(s.flag)))
            continue;
        const QString refusal = m_calc.grid(s.data.grid).sumRefusal(m_vat ? s.sumColumn : s.sumColumnWithoutVat);
        if (!refusal.isEmpty())
            return sumRefusalMessage(QString::fromUtf8(s.caption), refusal);
    }
    return QString();
}

bool MainSource::anySection() const
{
    // A summary alone is enough for the report to have content.
    if (!m_extras.summaryRows.isEmpty())
        return true;
    for (const SectionMap& s : mainSections())
        if (flag(QLatin1String(s.flag)))
            return true;
    return false;
}

} // namespace report
