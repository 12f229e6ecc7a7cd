/*
 * Builds the two report layouts as plain data, with no values in them. Small helpers make styled
 * cells, which hold either fixed text, a data-set field or a report variable, and wrap them into
 * captions, title bars and bands. `columnList` and `section` assemble record lists from these
 * pieces, and the two builders place the lists into groups. Cells refer to fields, variables and
 * their `showIf` conditions only by name, so whether a cell prints and what it holds is settled
 * later, when a value source fills the report. Each public accessor builds its definition once and
 * then always hands out the same const reference.
 */
#include "reports/reportdefinitions.h"

#include "reports/reportdata.h"

namespace report {

namespace {

// The base style is 10 pt, regular and left-aligned, and every helper below starts from it.
TextStyle style(double points = 10, bool bold = false, bool right = false)
{
    TextStyle s;
    s.points = points;
    s.bold = bold;
    s.alignRight = right;
    return s;
}

// The cell text is read as UTF-8 because captions carry Czech letters; the `showIf` name is read
// as Latin-1, and every name passed here is plain ASCII.
Cell label(double x, double width, const char* text, const char* showIf = "", TextStyle st = style())
{
    Cell c;
    c.x = x;
    c.width = width;
    c.text = QString::fromUtf8(text);
    c.style = st;
    c.showIf = QString::fromLatin1(showIf);
    return c;
}

// A field cell is a label with no text of its own; it prints the named field of the list's data
// set for the current record.
Cell field(double x, double width, const char* name, const char* showIf = "", TextStyle st = style())
{
    Cell c = label(x, width, "", showIf, st);
    c.field = QString::fromLatin1(name);
    return c;
}

// A variable cell takes no `showIf` argument, so it gets a condition only when a caller sets one
// afterwards, as `withCosts` does.
Cell variable(double x, double width, const char* name, TextStyle st = style())
{
    Cell c = label(x, width, "", "", st);
    c.variable = QString::fromLatin1(name);
    return c;
}

// Whatever style the cell came with is replaced with 12 pt bold, centred white text on the title
// grey, followed by a gap of 2.
Band titleBar(Cell cell)
{
    cell.style = style(12, true);
    cell.style.centred = true;
    cell.style.color = kWhite;
    Band b;
    b.rows = {Row{{cell}}};
    b.fill = kTitleGrey;
    b.gapAfter = 2;
    return b;
}

// A caption spans the whole printable width in 12 pt bold on the info background, with a gap of
// 0.5 below it.
Band caption(const char* text)
{
    Band b;
    b.rows = {Row{{label(0, kPrintableWidth, text, "", style(12, true))}}};
    b.fill = kInfoBackground;
    b.gapAfter = 0.5;
    return b;
}

// A band built here has no fill, and its gap is 0 unless the caller gives one.
Band band(QList<Row> rows, double gapAfter = 0)
{
    Band b;
    b.rows = std::move(rows);
    b.gapAfter = gapAfter;
    return b;
}

// ---- the interest report ------------------------------------------------------

// Column starts and widths of the claims list: the positions of old, a little
// wider where the texts would not fit.
struct Column {
    // `x` and `width` use the same units as `kPrintableWidth`. `right` aligns both the header cell
    // and the record cell of the column.
    double x;
    double width;
    const char* header;
    const char* field;
    bool right;
};

// The eight claim columns end at 135 + 29.3 = 164.3, which is exactly where the costs column added
// in `buildInterestReport` begins.
const Column kClaimColumns[] = {
    {3, 12.9, "č.", "sequence", false},   {15.9, 18.5, "částka", "amount", false},
    {34.4, 19.8, "od", "from", false},    {54.2, 19.8, "do", "to", false},
    {74, 12, "dnů", "days", false},       {86, 24, "sazba", "tarif", false},
    {110, 25, "úrok", "interest", false}, {135, 29.3, "dlužná částka", "debt", true},
};

const Column kPaymentColumns[] = {
    {3, 14.9, "č.", "sequence2", false},
    {17.9, 29.1, "částka", "amount2", false},
    {47, 30, "datum", "date", false},
};

// The header row and the record row are built in step from the same column entries, so each header
// sits above its values. The footer's gap is forced to 4 whatever band is passed in.
template <size_t N>
ListDef columnList(const char* title, const char* dataSet, const Column (&columns)[N], Band footer)
{
    ListDef list;
    list.dataSet = QString::fromLatin1(dataSet);
    list.caption = caption(title);
    Row header;
    Row record;
    for (const Column& c : columns) {
        header.cells << label(c.x, c.width, c.header, "", style(10, true, c.right));
        record.cells << field(c.x, c.width, c.field, "", style(10, false, c.right));
    }
    list.header = band({header});
    list.record = band({record});
    list.record.shadeOdd = true;
    list.footer = std::move(footer);
    list.footer.gapAfter = 4;
    return list;
}

// The title comes from the "title" variable. A single group holds, in order, the claims, the
// payments, the calculation text and the petition.
ReportDef buildInterestReport()
{
    ReportDef def;
    def.name = QStringLiteral("Úrok z prodlení");
    def.pageFrame = true;
    def.title = {titleBar(variable(0, kPrintableWidth, "title"))};

    GroupDef group;
    // The recovery costs print only when a claim carries them: a column at
    // the right and two more footer lines, their sum and the debt with them;
    // a report without them looks as it always did.
    const auto withCosts = [](Cell c) {
        c.showIf = QStringLiteral("costs");
        return c;
    };
    // The first footer row always prints: `suma_urok` at 33 and `suma1` at 117, the same x where
    // the row with `suma_celkem` prints it. The two rows below it appear only under "costs".
    ListDef claims = columnList(
        "Pohledávky", "frxUserDataSetUrokPohledavky", kClaimColumns,
        band({Row{{variable(33, 80, "suma_urok", style(10, true)), variable(117, 73, "suma1", style(10, true))}},
              Row{{withCosts(variable(33, kPrintableWidth - 33, "suma_naklady", style(10, true)))}},
              Row{{withCosts(variable(117, 73, "suma_celkem", style(10, true)))}}}));
    // The costs cells are appended after `columnList` has built the rows, so they land at index 8
    // of row 0 and span 164.3 to 189. Their "costs" condition is the same one the extra footer
    // rows use.
    claims.header.rows[0].cells << label(164.3, 24.7, "náklady", "costs", style(10, true, true));
    claims.record.rows[0].cells << field(164.3, 24.7, "costs", "costs", style(10, false, true));
    group.lists << claims;
    group.lists << columnList("Úhrady", "frxUserDataSetUrokUhrady", kPaymentColumns,
                              band({Row{{variable(3, 110, "suma2", style(10, true))}}}));
    // No data set is set for this list, so it prints only its caption and the `suma_celk` footer.
    ListDef account;
    account.caption = caption("Výpočet");
    account.footer = band({Row{{variable(0, kPrintableWidth, "suma_celk")}}});
    account.footer.flows = true;
    group.lists << account;
    // The wording for the petition, when the print choices ask for it.
    ListDef petition;
    // The whole list depends on the "petit" flag, and its text comes from the variable of the same
    // name.
    petition.flag = QStringLiteral("petit");
    petition.caption = caption("Návrh petitu");
    petition.footer = band({Row{{variable(0, kPrintableWidth, "petit")}}});
    petition.footer.flows = true;
    group.lists << petition;
    def.groups << group;
    return def;
}

// ---- the main report -------------------------------------------------------------

// The first line of every record block: number and date.
Row numberAndDate(const char* id, const char* date)
{
    // The cells sit at fixed positions: "č.:" at 1–10, the id at 10–26, "datum:" at 27–42 and the
    // date at 42–68. The same layout is reused by every section of the main report.
    return Row{{label(1, 9, "č.:"), field(10, 16, id), label(27, 15, "datum: "), field(42, 26, date)}};
}

// A label over the whole width: "popis:", "poznámka:" and the text wrapped
// below the width that is left.
Row block(const char* caption, const char* name)
{
    // The field runs from 23 to 190, the same right edge as the totals at 155 + 35.
    return Row{{label(1, 22, caption), field(23, 167, name)}};
}

// The last line: "celkem s DPH" or "celkem", and the total at the right.
Row total(const char* name, bool bold = false)
{
    // The wording before the amount comes from the "celkem" variable, not from fixed text, so the
    // value source decides it. The amount sits right-aligned at 155–190 and is bold only on
    // request.
    return Row{{variable(100, 55, "celkem", style(10, false, true)), field(155, 35, name, "", style(10, bold, true))}};
}

// The whole list depends on `flag`. Record rows are framed and shaded on odd records. The footer
// puts "Suma:" and the sum variable in the same columns as `total`, with a gap of 5 below.
ListDef section(const char* flag, const char* title, const char* dataSet, QList<Row> rows, const char* sum)
{
    ListDef list;
    list.flag = QString::fromLatin1(flag);
    list.dataSet = QString::fromLatin1(dataSet);
    list.caption = caption(title);
    list.record = band(std::move(rows));
    list.record.frame = true;
    list.record.shadeOdd = true;
    list.footer = band(
        {Row{{label(100, 55, "Suma:", "", style(10, true, true)), variable(155, 35, sum, style(10, true, true))}}}, 5);
    return list;
}

// "paušál:" and the like with "DPH:", printed for a VAT payer only.
Row vatAmounts(const char* caption, const char* amount, const char* vat)
{
    // All four cells carry the "DPH" condition, so for a report printed without VAT the entire row
    // is blank.
    return Row{{label(1, 18, caption, "DPH"), field(19, 31, amount, "DPH"), label(52, 16, "DPH:", "DPH"),
                field(68, 31, vat, "DPH")}};
}

// A section of one amount with its VAT, a description and a note: the flat
// fee and the lost time. The fields are named with the section's suffix.
ListDef amountSection(const char* flag, const char* title, const char* dataSet, const char* suffix, const char* caption,
                      const char* amount, const char* total)
{
    // Field names are the stem followed by the suffix; for example "id" and "_OA_P" give
    // "id_OA_P", and "suma" gives "suma_OA_P". The byte arrays live until the end of the return
    // statement, and the helpers copy the names into `QString`s before then.
    const auto name = [suffix](const char* stem) { return (QByteArray(stem) + suffix); };
    const QByteArray id = name("id"), date = name("date"), vat = name("dph"), text = name("text"), note = name("note");
    const QByteArray sum = name("suma");
    // `report::total` is qualified because the parameter `total` hides the helper function of the
    // same name.
    return section(flag, title, dataSet,
                   {numberAndDate(id, date), vatAmounts(caption, amount, vat), block("popis:", text),
                    block("poznámka:", note), report::total(total)},
                   sum);
}

ReportDef buildMainReport()
{
    // The title bar holds fixed text, followed by the client and matter variables in bold. The
    // four groups print in the order fees, court, travel and summary.
    ReportDef def;
    def.name = QStringLiteral("Tisková sestava");
    def.title = {titleBar(label(0, kPrintableWidth, "Tisková sestava")),
                 band({Row{{variable(0, kPrintableWidth, "klient", style(10, true))}},
                       Row{{variable(0, kPrintableWidth, "popis", style(10, true))}}},
                      4)};

    GroupDef fees;
    // The tariff fee has its own second row. Next to the fee and its VAT it shows the cash
    // expenses `hotove_OA_T`, which carry no condition and so print even without VAT.
    fees.lists << section("OA_T", "Odměna advokáta - tarifní", "frxUDS_OA_Tarif",
                          {numberAndDate("id_OA_T", "date_OA_T"),
                           Row{{label(1, 18, "odměna:", "DPH"), field(19, 31, "odmena_OA_T", "DPH"),
                                label(52, 16, "výdaje:"), field(68, 31, "hotove_OA_T"), label(101, 12, "DPH:", "DPH"),
                                field(113, 31, "dph_OA_T", "DPH")}},
                           block("popis:", "text_OA_T"), block("poznámka:", "note_OA_T"), total("odm_dph_OA_T")},
                          "suma_OA_T");
    fees.lists << amountSection("OA_P", "Odměna advokáta - paušální", "frxUDS_OA_Pausal", "_OA_P",
                                "paušál:", "pausal_OA_P", "pausal_dph_OA_P");

    // Court fees have no VAT row. Their amount sits under the heading "částka:" in the same column
    // as the totals.
    const auto courtFees = [](const char* flag, const char* title, const char* dataSet, const char* id,
                              const char* date, const char* text, const char* note, const char* amount,
                              const char* sum) {
        return section(flag, title, dataSet,
                       {numberAndDate(id, date), block("popis:", text), block("poznámka:", note),
                        Row{{label(100, 55, "částka:", "", style(10, false, true)),
                             field(155, 35, amount, "", style(10, false, true))}}},
                       sum);
    };
    GroupDef court;
    court.lists << courtFees("SP_R", "Poplatky za řízení", "frxUDS_SP_R", "id_SP_R", "date_SP_R", "text_SP_R",
                             "note_SP_R", "castka_SP_R", "suma_SP_R");
    court.lists << courtFees("SP_U", "Poplatky za úkony", "frxUDS_SP_U", "id_SP_U", "date_SP_U", "text_SP_U",
                             "note_SP_U", "castka_SP_U", "suma_SP_U");

    GroupDef travel;
    travel.lists << amountSection("NPC", "Náhrada za promeškaný čas", "frxUDS_OA_NPC", "_NPC", "náhrada:", "castka_NPC",
                                  "castka_dph_NPC");
    // The vehicle is appended after the date, at 70–190, so this section's first row is wider than
    // the others.
    Row car = numberAndDate("id_CN", "date_CN");
    car.cells << label(70, 17, "vozidlo:") << field(87, 103, "car_CN");
    // The depreciation cells depend on "Amortizace" and the VAT row on "DPH". This is the only
    // section whose total is bold.
    travel.lists << section("CN", "Cestovní náhrady", "frxUDS_CN",
                            {car,
                             Row{{label(1, 9, "km:"), field(10, 24, "km_CN"), label(36, 29, "cena za palivo:"),
                                  field(65, 31, "phm_CN"), label(101, 22, "amortizace:", "Amortizace"),
                                  field(123, 31, "am_CN", "Amortizace")}},
                             Row{{label(1, 26, "cena bez DPH:", "DPH"), field(27, 31, "castka_CN", "DPH"),
                                  label(60, 12, "DPH:", "DPH"), field(72, 31, "dph_CN", "DPH")}},
                             block("popis:", "note_CN"), total("castka_dph_CN", true)},
                            "suma_CN");
    travel.lists << section("PJ", "Prokázané jízdné", "frxUDS_PJ",
                            {numberAndDate("id_PJ", "date_PJ"), vatAmounts("částka:", "castka_PJ", "dph_PJ"),
                             block("popis:", "note_PJ"), total("castka_dph_PJ")},
                            "suma_PJ");

    // The matter as a whole, last: each part with its page and the total.
    GroupDef whole;
    // The summary group is marked `followsOn`. Its list depends on the "Souhrn" flag and reads
    // `kSummaryDataSet` in three columns: part, page and amount.
    whole.followsOn = true;
    ListDef summary;
    summary.flag = QStringLiteral("Souhrn");
    summary.dataSet = QString::fromLatin1(kSummaryDataSet);
    summary.caption = caption("Souhrn");
    summary.header = band(
        {Row{{label(1, 99, "část", "", style(10, true)), label(100, 55, "stránka", "", style(10, true)),
              label(155, 35, "částka", "", style(10, true, true))}}});
    summary.record = band({Row{{field(1, 99, "souhrn_text"), field(100, 55, "souhrn_stranka"),
                                field(155, 35, "souhrn_castka", "", style(10, false, true))}}});
    summary.record.shadeOdd = true;
    whole.lists << summary;

    def.groups << fees << court << travel << whole;
    return def;
}

} // namespace

const ReportDef& interestReportDefinition()
{
    // A function-local static is built on the first call, and C++ guarantees that initialization
    // runs only once even when threads race to it; every later call returns the same object.
    static const ReportDef def = buildInterestReport();
    return def;
}

const ReportDef& mainReportDefinition()
{
    static const ReportDef def = buildMainReport();
    return def;
}

} // namespace report
