/*
 * Writes a laid-out report to CSV, ODF text or XLSX, choosing the format from the file suffix. CSV
 * and ODF are built in memory here and then passed to `ReplaceFileContent` together with the
 * caller's reason pointer. Both walk the report in the same order: title, client and matter, then
 * each record table with its caption, headers, rows, sums and notes, and finally the text blocks.
 * Columns whose field `columnKind` marks as Money get special handling: CSV reformats their
 * amounts and ODF right-aligns them. ODF column widths come from `odfColumnWidths`, which combines
 * the layout widths with measured text.
 */
#include "reports/reportexport.h"

#include "reports/exportcells.h"
#include "reports/reportlayout.h"
#include "shell/czech.h"
#include "shell/replacefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

namespace report {

std::optional<ExportFormat> exportFormatOf(const QString& path)
{
    // The suffix is lowercased before comparing, so "A.CSV" matches too. An unknown suffix, or
    // none, yields nullopt.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return ExportFormat::Xlsx;
    if (suffix == QLatin1String("csv"))
        return ExportFormat::Csv;
    if (suffix == QLatin1String("odt"))
        return ExportFormat::Odt;
    return std::nullopt;
}

QString exportSuffix(ExportFormat format)
{
    // The Xlsx case breaks out of the switch to the return below it. That return also catches any
    // value no case names, while the switch still lists every enumerator.
    switch (format) {
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Odt:
        return QStringLiteral("odt");
    case ExportFormat::Xlsx:
        break;
    }
    return QStringLiteral("xlsx");
}

bool writeExport(ExportFormat format, const LaidOutReport& report, const QString& path, QString* reason)
{
    // As in `exportSuffix`, the Xlsx case and any unnamed value both end at `writeXlsx`.
    switch (format) {
    case ExportFormat::Csv:
        return writeCsv(report, path, reason);
    case ExportFormat::Odt:
        return writeOdf(report, path, reason);
    case ExportFormat::Xlsx:
        break;
    }
    return writeXlsx(report, path, reason);
}

// ---- CSV ---------------------------------------------------------------------

namespace {

QString csvField(const QString& text)
{
    // Only text containing the separator, a quote, CR or LF gets quoted, and any quotes inside are
    // doubled. For example, a"b;c becomes "a""b;c".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << csvField(f);
    // Every line ends in CRLF, including the last one.
    return out.join(QLatin1Char(';')) + QLatin1String("\r\n");
}

// An amount as every Czech spreadsheet reads it: decimal comma, no groups
// (a group blank may be taken for text).
QString csvAmount(const QString& text)
{
    const std::optional<double> v = cellNumber(text);
    // Text that does not read as a number stays exactly as it is.
    return v ? cz::formatSum(*v) : text;
}

} // namespace

QByteArray recordsAsCsv(const LaidOutReport& report)
{
    QString text = csvLine({report.title});
    text += csvLine({QStringLiteral("Klient"), report.client});
    text += csvLine({QStringLiteral("Popis"), report.matter});
    for (const RecordTable& table : report.tables) {
        // A blank line comes before each table and each text block.
        text += QLatin1String("\r\n");
        text += csvLine({table.caption});
        text += csvLine(table.headers);
        for (const QStringList& row : table.rows) {
            QStringList fields = row;
            // Only cells that have both a value and a field name are checked; cells beyond the
            // field list are written as they are.
            for (int c = 0; c < fields.size() && c < table.fields.size(); ++c)
                if (columnKind(table.fields.at(c)) == ColumnKind::Money)
                    fields[c] = csvAmount(fields.at(c));
            text += csvLine(fields);
        }
        for (const SumLine& sum : sumLines(table)) {
            // A sum with no amount becomes a line holding only its text.
            if (!sum.amount) {
                text += csvLine({sum.text});
                continue;
            }
            QStringList fields;
            // For column 3, the line has four fields: two empty ones, then the label, then the
            // amount, so the amount lands under its own column. For column 0, the line holds just
            // the label and the amount.
            if (sum.column > 0) {
                fields = QStringList(sum.column + 1, QString());
                fields[sum.column - 1] = sum.label;
                fields[sum.column] = cz::formatSum(*sum.amount);
            } else {
                fields = QStringList{sum.label, cz::formatSum(*sum.amount)};
            }
            text += csvLine(fields);
        }
        for (const QString& note : table.notes)
            text += csvLine({note});
    }
    for (const TextBlock& block : report.texts) {
        text += QLatin1String("\r\n");
        text += csvLine({block.caption});
        QString lines = block.text;
        // CRLF is turned into LF before splitting, so lines do not end in a stray CR.
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& line : lines.split(QLatin1Char('\n')))
            text += csvLine({line});
    }
    // The three leading bytes are the UTF-8 byte order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeCsv(const LaidOutReport& report, const QString& path, QString* reason)
{
    return ReplaceFileContent(path, recordsAsCsv(report), reason);
}

// ---- ODF text ----------------------------------------------------------------

namespace {

// The narrowest a column of texts is squeezed to.
constexpr double kNarrowestText = 15;
// There are 25.4 mm per inch and 72 points per inch.
constexpr double kMmPerPoint = 25.4 / 72;

TextStyle bodyStyle(bool bold = false)
{
    TextStyle s;
    s.bold = bold;
    return s;
}

// The widest line of a cell, or word of the header (a header may wrap).
double naturalWidth(const RecordTable& table, int column)
{
    double widest = 0;
    for (const QString& word : table.headers.value(column).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, textWidth(word, bodyStyle(true)));
    for (const QStringList& row : table.rows) {
        QString value = row.value(column);
        value.replace(QLatin1Char('\r'), QString());
        for (const QString& line : value.split(QLatin1Char('\n')))
            widest = std::max(widest, textWidth(line, bodyStyle()));
    }
    return widest + kOdfCellRoom;
}

} // namespace

QList<double> odfColumnWidths(const RecordTable& table)
{
    const int columns = int(table.headers.size());
    QList<double> widths;
    double total = 0;
    // First pass: take the layout width, or 15 when there is none, and widen every non-text column
    // to its natural width.
    for (int c = 0; c < columns; ++c) {
        double w = table.widths.value(c, kNarrowestText);
        if (columnKind(table.fields.value(c)) != ColumnKind::Text)
            w = std::max(w, naturalWidth(table, c));
        widths << w;
        total += w;
    }
    if (total <= kOdfTextWidth)
        return widths;

    // A block of lines in print: the numbers and dates as wide as they need,
    // the texts share the rest in the layout's proportions.
    double fixed = 0;
    double textLayout = 0;
    for (int c = 0; c < columns; ++c) {
        if (columnKind(table.fields.value(c)) != ColumnKind::Text) {
            widths[c] = naturalWidth(table, c);
            fixed += widths[c];
        } else {
            textLayout += table.widths.value(c, kNarrowestText);
        }
    }
    const double rest = kOdfTextWidth - fixed;
    for (int c = 0; c < columns; ++c) {
        if (columnKind(table.fields.value(c)) != ColumnKind::Text)
            continue;
        const double share = textLayout > 0 ? rest * table.widths.value(c, kNarrowestText) / textLayout : 0;
        // A text column gets its share of the width left after the numbers, in proportion to its
        // layout width. For example, with 100 left and layout widths 30 and 10, the shares are 75
        // and 25. No share drops below 15, or below the column's natural width if that is
        // narrower.
        widths[c] = std::max(share, std::min(kNarrowestText, naturalWidth(table, c)));
    }
    return widths;
}

QByteArray recordsAsOdf(const LaidOutReport& report)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Every text in the report's font and size, which the column widths are
    // measured in (an office suite stands in a metric twin for Arial); the
    // document's default font does not reach the file.
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat title = bold;
    title.setFontPointSize(12);
    cursor.insertText(report.title, title);
    if (!report.client.isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Klient: ") + report.client, bold);
    }
    if (!report.matter.isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Popis: ") + report.matter, bold);
    }
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (const RecordTable& table : report.tables) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(table.caption, title);
        cursor.insertBlock();
        // The table always gets at least one column, even when it has no headers.
        const int columns = std::max<int>(1, int(table.headers.size()));
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellPadding(2);
        // At the left margin as wide as its columns; a table "across the
        // margins" would stretch them.
        format.setAlignment(Qt::AlignLeft);
        QList<QTextLength> lengths;
        double total = 0;
        for (double mm : odfColumnWidths(table)) {
            // Millimetres become points by dividing by 25.4 / 72, so 25.4 mm gives 72 pt.
            lengths << QTextLength(QTextLength::FixedLength, mm / kMmPerPoint);
            total += mm;
        }
        // The computed widths are used only when their count matches the columns. A table without
        // headers yields no widths but one column, so it keeps the default widths.
        if (lengths.size() == columns) {
            format.setColumnWidthConstraints(lengths);
            format.setWidth(QTextLength(QTextLength::FixedLength, total / kMmPerPoint));
        }
        // One row more than the records, to hold the header.
        QTextTable* t = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
        for (int c = 0; c < table.headers.size(); ++c)
            t->cellAt(0, c).firstCursorPosition().insertText(table.headers.at(c), bold);
        for (int r = 0; r < table.rows.size(); ++r) {
            for (int c = 0; c < table.rows.at(r).size() && c < columns; ++c) {
                QTextCursor cell = t->cellAt(r + 1, c).firstCursorPosition();
                // The right alignment is set on the cell's block before its text is inserted.
                if (columnKind(table.fields.value(c)) == ColumnKind::Money)
                    cell.setBlockFormat(right);
                // Lines of a cell as line breaks within one paragraph: the
                // ODF writer would take a second paragraph for a new cell.
                QString value = table.rows.at(r).at(c);
                value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                value.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
                cell.insertText(value, plain);
            }
        }
        // The cursor is moved past the table so the sums and notes land below it rather than in
        // its last cell.
        cursor.movePosition(QTextCursor::End);
        for (const QString& sum : table.sums) {
            cursor.insertBlock();
            cursor.insertText(sum, bold);
        }
        for (const QString& note : table.notes) {
            cursor.insertBlock();
            cursor.insertText(note, plain);
        }
    }
    for (const TextBlock& block : report.texts) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(block.caption, title);
        QString text = block.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            cursor.insertBlock();
            cursor.insertText(line, plain);
        }
    }
    // Into memory: the document writer would write the file in place.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QTextDocumentWriter writer(&buffer, "odf");
    // If writing fails, the result is an empty array, which `writeOdf` reports as a failure.
    return writer.write(&document) ? bytes : QByteArray();
}

bool writeOdf(const LaidOutReport& report, const QString& path, QString* reason)
{
    const QByteArray bytes = recordsAsOdf(report);
    if (bytes.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("Sestavu se nepodařilo převést do dokumentu ODF.");
        return false;
    }
    return ReplaceFileContent(path, bytes, reason);
}

} // namespace report
