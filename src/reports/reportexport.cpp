#include "reports/reportexport.h"
#include "shell/replacefile.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

namespace report {

namespace {

QString csvField(const QString& text)
{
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
    return out.join(QLatin1Char(';')) + QLatin1String("\r\n");
}

} // namespace

QByteArray recordsAsCsv(const LaidOutReport& report)
{
    QString text;
    for (const RecordTable& table : report.tables) {
        if (!text.isEmpty())
            text += QLatin1String("\r\n");
        text += csvLine({table.caption});
        text += csvLine(table.headers);
        for (const QStringList& row : table.rows)
            text += csvLine(row);
        for (const QString& note : table.notes)
            text += csvLine({note});
    }
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Default);
    if (!encoder.isValid()) {
        // Without the codec library: Latin-1 where it reaches, "?" beyond.
        QByteArray bytes;
        for (QChar c : text)
            bytes += c.unicode() < 0x100 ? char(c.unicode()) : '?';
        return bytes;
    }
    return encoder.encode(text);
}

bool writeCsv(const LaidOutReport& report, const QString& path, QString* reason)
{
    return ReplaceFileContent(path, recordsAsCsv(report), reason);
}

QByteArray recordsAsOdf(const LaidOutReport& report)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(report.title, bold);
    for (const RecordTable& table : report.tables) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(table.caption, bold);
        cursor.insertBlock();
        const int columns = std::max<int>(1, table.headers.size());
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellPadding(2);
        QTextTable* t = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
        for (int c = 0; c < table.headers.size(); ++c)
            t->cellAt(0, c).firstCursorPosition().insertText(table.headers.at(c), bold);
        for (int r = 0; r < table.rows.size(); ++r)
            for (int c = 0; c < table.rows.at(r).size() && c < columns; ++c)
                t->cellAt(r + 1, c).firstCursorPosition().insertText(table.rows.at(r).at(c));
        cursor.movePosition(QTextCursor::End);
        for (const QString& note : table.notes) {
            cursor.insertBlock();
            cursor.insertText(note);
        }
    }
    // Into memory: the document writer would write the file in place.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QTextDocumentWriter writer(&buffer, "odf");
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
