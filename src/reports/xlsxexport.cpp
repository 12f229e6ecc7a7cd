// The spreadsheet export: a workbook of the report's lists, written by
// libxlsxwriter. Amounts, dates and counts go in as numbers with their
// formats and the footer sums as formulas, so that the sheets compute on.
#include "reports/exportcells.h"
#include "reports/reportexport.h"
#include "shell/czech.h"
#include "shell/replacefile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <optional>
#include <xlsxwriter.h>

namespace report {

namespace {

// The widest a fitted column gets (in characters); longer texts wrap.
constexpr double kWidestColumn = 60;
constexpr double kWidestStatement = 110;
constexpr qsizetype kLongestCell = 32767; // the format's own limit

const char* const kSummarySheet = "Souhrn";

// A workbook's formats: the number formats are written in the file format's
// own notation and shown in the reader's language ("# ##0,00 Kč" in Czech).
struct Formats {
    lxw_format* bold = nullptr;
    lxw_format* header = nullptr;
    lxw_format* title = nullptr;
    lxw_format* wrap = nullptr;
    lxw_format* money = nullptr;
    lxw_format* moneyBold = nullptr;
    lxw_format* date = nullptr;
    lxw_format* count = nullptr;
    lxw_format* labelRight = nullptr;
};

QString cellName(int row, int col)
{
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, lxw_row_t(row), lxw_col_t(col));
    return QString::fromLatin1(name);
}

QString rangeName(int firstRow, int col, int lastRow)
{
    char name[LXW_MAX_CELL_RANGE_LENGTH];
    lxw_rowcol_to_range(name, lxw_row_t(firstRow), lxw_col_t(col), lxw_row_t(lastRow), lxw_col_t(col));
    return QString::fromLatin1(name);
}

// A sheet name the format accepts: at most 31 characters, none of []:*?/\,
// no apostrophe at either end, unique without regard to case.
QString sheetName(const QString& wanted, QSet<QString>& taken)
{
    QString base = wanted.simplified();
    for (QChar& c : base)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('-');
    while (base.startsWith(QLatin1Char('\'')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('\'')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("List");
    QString name = base.left(31).trimmed();
    for (int n = 2; taken.contains(name.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - suffix.size()).trimmed() + suffix;
    }
    taken.insert(name.toLower());
    return name;
}

QString sheetReference(const QString& sheet, int row, int col)
{
    QString quoted = sheet;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QStringLiteral("'!") + cellName(row, col);
}

// Writes the cells of one sheet and fits its columns to what they show.
class Sheet {
public:
    Sheet(lxw_worksheet* sheet, lxw_error& error)
        : m_sheet(sheet)
        , m_error(error)
    {
    }

    void text(int row, int col, QString value, lxw_format* format = nullptr, bool fit = true)
    {
        value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (value.isEmpty())
            return;
        if (value.size() > kLongestCell) {
            fail(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED);
            return;
        }
        check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(col), value.toUtf8().constData(), format));
        if (fit) {
            for (const QString& line : value.split(QLatin1Char('\n')))
                shows(col, line);
        }
        if (value.contains(QLatin1Char('\n')))
            m_wraps.insert(col);
    }

    void number(int row, int col, double value, lxw_format* format, const QString& shown)
    {
        check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(col), value, format));
        shows(col, shown);
    }

    void date(int row, int col, const QDate& value, lxw_format* format)
    {
        lxw_datetime d{value.year(), value.month(), value.day(), 0, 0, 0};
        check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(col), &d, format));
        shows(col, QStringLiteral("00.00.0000"));
    }

    void formula(int row, int col, const QString& formula, double result, lxw_format* format)
    {
        check(worksheet_write_formula_num(m_sheet, lxw_row_t(row), lxw_col_t(col), formula.toUtf8().constData(), format,
                                          result));
        shows(col, cz::formatAmount(result) + QStringLiteral(" Kč"));
    }

    void shows(int col, const QString& text)
    {
        while (m_widths.size() <= col)
            m_widths << 0;
        m_widths[col] = std::max(m_widths[col], double(text.size()));
    }

    // Every column as wide as its widest cell, up to `widest`; a column
    // whose texts are longer (or have line breaks) wraps them.
    void fitColumns(double widest, lxw_format* wrap)
    {
        for (int c = 0; c < m_widths.size(); ++c) {
            const double width = std::min(m_widths.at(c) + 2, widest);
            const bool wraps = m_widths.at(c) + 2 > widest || m_wraps.contains(c);
            check(worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), width, wraps ? wrap : nullptr));
        }
    }

    lxw_worksheet* handle() const { return m_sheet; }

private:
    void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            fail(e);
    }
    void fail(lxw_error e)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = e;
    }

    lxw_worksheet* m_sheet;
    lxw_error& m_error;
    QList<double> m_widths;
    QSet<int> m_wraps;
};

// One cell of a record: a number, a date or a text, whichever it reads as.
void writeCell(Sheet& sheet, int row, int col, ColumnKind kind, const QString& value, const Formats& f)
{
    switch (kind) {
    case ColumnKind::Money:
        if (const auto v = cellNumber(value)) {
            sheet.number(row, col, *v, f.money, cz::formatAmount(*v) + QStringLiteral(" Kč"));
            return;
        }
        break;
    case ColumnKind::Count:
    case ColumnKind::Number:
        if (const auto v = cellNumber(value)) {
            sheet.number(row, col, *v, kind == ColumnKind::Count ? f.count : nullptr, cz::formatGeneral(*v));
            return;
        }
        break;
    case ColumnKind::Date:
        if (const auto d = cellDate(value)) {
            sheet.date(row, col, *d, f.date);
            return;
        }
        break;
    case ColumnKind::Text:
        break;
    }
    sheet.text(row, col, value);
}

// Where a section's sum stands, for the summary's formula.
struct SumCell {
    QString caption;
    QString label;
    QString sheet;
    int row = 0;
    int col = 0;
    double value = 0;
};

// A list on a sheet of its own: the headers, one row a record, the footer
// sums (a formula under the column they add up), the notes.
void writeTable(lxw_workbook* book, const RecordTable& table, const QString& name, const Formats& f,
                QList<SumCell>& sums, lxw_error& error)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!ws) {
        error = LXW_ERROR_SHEETNAME_ALREADY_USED;
        return;
    }
    Sheet sheet(ws, error);
    for (int c = 0; c < table.headers.size(); ++c)
        sheet.text(0, c, table.headers.at(c), f.header);
    worksheet_freeze_panes(ws, 1, 0);
    QList<ColumnKind> kinds;
    for (const QString& field : table.fields)
        kinds << columnKind(field);
    int row = 1;
    for (const QStringList& record : table.rows) {
        for (int c = 0; c < record.size() && c < kinds.size(); ++c)
            writeCell(sheet, row, c, kinds.at(c), record.at(c), f);
        ++row;
    }
    const int lastRecordRow = row - 1;
    for (const SumLine& line : sumLines(table)) {
        SumCell cell{table.caption, line.label, name, row, 0, line.amount.value_or(0)};
        if (line.column >= 0 && !table.rows.isEmpty()) {
            cell.col = line.column;
            sheet.text(row, std::max(0, line.column - 1), line.label, f.labelRight, line.column == 0);
            sheet.formula(row, line.column, QStringLiteral("=SUM(%1)").arg(rangeName(1, line.column, lastRecordRow)),
                          *line.amount, f.moneyBold);
        } else if (line.amount) {
            // A sum no column adds up to (debt and costs together): its value.
            cell.col = 1;
            sheet.text(row, 0, line.label, f.bold);
            sheet.number(row, 1, *line.amount, f.moneyBold, cz::formatAmount(*line.amount) + QStringLiteral(" Kč"));
        } else {
            sheet.text(row, 0, line.text, f.bold, false);
            ++row;
            continue;
        }
        sums << cell;
        ++row;
    }
    if (!table.notes.isEmpty())
        ++row;
    for (const QString& note : table.notes)
        sheet.text(row++, 0, note, nullptr, false);
    sheet.fitColumns(kWidestColumn, f.wrap);
}

void writeStatement(lxw_workbook* book, const TextBlock& block, const QString& name, const Formats& f, lxw_error& error)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!ws) {
        error = LXW_ERROR_SHEETNAME_ALREADY_USED;
        return;
    }
    Sheet sheet(ws, error);
    sheet.text(0, 0, block.caption, f.title);
    int row = 1;
    QString text = block.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : text.split(QLatin1Char('\n')))
        sheet.text(row++, 0, line);
    sheet.fitColumns(kWidestStatement, f.wrap);
}

void writeSummary(lxw_worksheet* ws, const LaidOutReport& report, const QList<SumCell>& sums,
                  const RecordTable* matterSummary, const Formats& f, lxw_error& error)
{
    Sheet sheet(ws, error);
    sheet.text(0, 0, report.title, f.title, false);
    // The client and the description run on to the right over empty cells
    // rather than widen the column of the sums' labels; a line of the
    // description a row.
    sheet.text(2, 0, QStringLiteral("Klient"), f.bold);
    sheet.text(2, 1, report.client, nullptr, false);
    sheet.text(3, 0, QStringLiteral("Popis"), f.bold);
    int row = 3;
    QString matter = report.matter;
    matter.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : matter.split(QLatin1Char('\n')))
        sheet.text(row++, 1, line, nullptr, false);
    ++row;
    if (!sums.isEmpty()) {
        sheet.text(row, 0, QStringLiteral("Oddíl"), f.header);
        sheet.text(row, 1, QStringLiteral("Součet"), f.header);
        sheet.text(row, 2, QStringLiteral("Částka"), f.header);
        ++row;
    }
    for (const SumCell& s : sums) {
        sheet.text(row, 0, s.caption);
        sheet.text(row, 1, s.label);
        sheet.formula(row, 2, QLatin1Char('=') + sheetReference(s.sheet, s.row, s.col), s.value, f.money);
        ++row;
    }
    // The matter's summary (its parts and grand total) on the same sheet
    // rather than on a second sheet of the same name.
    if (matterSummary) {
        ++row;
        for (int c = 0; c < matterSummary->headers.size(); ++c)
            sheet.text(row, c, matterSummary->headers.at(c), f.header);
        ++row;
        for (const QStringList& cells : matterSummary->rows) {
            for (int c = 0; c < cells.size(); ++c) {
                const std::optional<double> amount = c > 0 ? cz::tryParseNumber(cells.at(c)) : std::nullopt;
                if (amount)
                    sheet.number(row, c, *amount, f.money, cells.at(c) + QStringLiteral(" Kč"));
                else
                    sheet.text(row, c, cells.at(c));
            }
            ++row;
        }
    }
    sheet.fitColumns(kWidestColumn, f.wrap);
}

Formats addFormats(lxw_workbook* book)
{
    Formats f;
    f.bold = workbook_add_format(book);
    format_set_bold(f.bold);
    f.header = workbook_add_format(book);
    format_set_bold(f.header);
    format_set_bottom(f.header, LXW_BORDER_THIN);
    f.title = workbook_add_format(book);
    format_set_bold(f.title);
    format_set_font_size(f.title, 12);
    f.wrap = workbook_add_format(book);
    format_set_text_wrap(f.wrap);
    format_set_align(f.wrap, LXW_ALIGN_VERTICAL_TOP);
    const QByteArray money = QStringLiteral("#,##0.00 \"Kč\"").toUtf8();
    f.money = workbook_add_format(book);
    format_set_num_format(f.money, money.constData());
    f.moneyBold = workbook_add_format(book);
    format_set_num_format(f.moneyBold, money.constData());
    format_set_bold(f.moneyBold);
    f.date = workbook_add_format(book);
    format_set_num_format(f.date, "dd.mm.yyyy");
    format_set_align(f.date, LXW_ALIGN_LEFT);
    f.count = workbook_add_format(book);
    format_set_num_format(f.count, "0");
    format_set_align(f.count, LXW_ALIGN_LEFT);
    f.labelRight = workbook_add_format(book);
    format_set_bold(f.labelRight);
    format_set_align(f.labelRight, LXW_ALIGN_RIGHT);
    return f;
}

} // namespace

QByteArray recordsAsXlsx(const LaidOutReport& report, QString* reason)
{
    const auto refuse = [reason](const QString& detail) {
        if (reason)
            *reason = QStringLiteral("Sestavu se nepodařilo převést do sešitu XLSX.\nTechnický údaj: ") + detail;
        return QByteArray();
    };
    // The library writes a file of its own: it goes to a private folder, and
    // only its bytes reach the user's file.
    QTemporaryDir work;
    if (!work.isValid())
        return refuse(work.errorString());
    const QByteArray file = QFile::encodeName(work.filePath(QStringLiteral("sestava.xlsx")));
    QByteArray tmpdir = QFile::encodeName(work.path());
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return refuse(QStringLiteral("workbook_new_opt"));

    lxw_error error = LXW_NO_ERROR;
    const Formats f = addFormats(book);
    QSet<QString> taken{QString::fromLatin1(kSummarySheet).toLower()};
    lxw_worksheet* summary = workbook_add_worksheet(book, kSummarySheet);
    QList<SumCell> sums;
    const RecordTable* matterSummary = nullptr;
    for (const RecordTable& table : report.tables) {
        if (table.caption == QLatin1String(kSummarySheet))
            matterSummary = &table;
        else
            writeTable(book, table, sheetName(table.caption, taken), f, sums, error);
    }
    for (const TextBlock& block : report.texts)
        writeStatement(book, block, sheetName(block.caption, taken), f, error);
    if (summary)
        writeSummary(summary, report, sums, matterSummary, f, error);
    const lxw_error closed = workbook_close(book);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        return refuse(QString::fromUtf8(lxw_strerror(error)));
    QFile written(QFile::decodeName(file));
    if (!written.open(QIODevice::ReadOnly))
        return refuse(written.errorString());
    return written.readAll();
}

bool writeXlsx(const LaidOutReport& report, const QString& path, QString* reason)
{
    const QByteArray bytes = recordsAsXlsx(report, reason);
    if (bytes.isEmpty())
        return false;
    return ReplaceFileContent(path, bytes, reason);
}

} // namespace report
