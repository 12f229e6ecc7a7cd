// Saving: the template streamed through, the calculation's attributes merged
// into its sections, the rows appended, all written at once through a
// QSaveFile so that nothing but a complete document ever replaces a file.
#include "document/document.h"

#include "document/documentnames.h"
#include "shell/calculation.h"
#include "shell/replacefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace document {

using namespace names;

namespace {

// Memo texts are stored with the line ends the documents have always had.
QString withCrLf(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

// The subject: every line ended by CR LF, the last one too.
QString subjectText(const QString& subject)
{
    return subject.isEmpty() ? QString() : withCrLf(subject) + QLatin1String("\r\n");
}

QString noteOf(const Calculation& calc, SectionNote note)
{
    switch (note) {
    case SectionNote::Interest:
        return calc.noteInterest;
    case SectionNote::Fees:
        return calc.noteFees;
    case SectionNote::CourtFees:
        return calc.noteCourtFees;
    case SectionNote::Travel:
        return calc.noteTravel;
    }
    return {};
}

using Attributes = QList<QPair<QString, QString>>;

// The attributes the program writes on a direct child of the root.
Attributes ownAttributes(const Calculation& calc, const QString& element)
{
    if (element == latin(kPerson))
        return {{latin(kText), calc.client}};
    if (element == latin(kSubject))
        return {{latin(kText), subjectText(calc.subject)}};
    if (element == latin(kPrint)) {
        Attributes a;
        for (int i = 0; i < Calculation::ReportItemCount; ++i)
            a.append({latin(kPrintItems[i]), calc.reportChoices[i] ? QStringLiteral("1") : QStringLiteral("0")});
        return a;
    }
    // Every page's note is kept, rows or none.
    for (const Section& s : kSections)
        if (element == latin(s.element))
            return {{latin(kNote), withCrLf(noteOf(calc, s.note))}};
    return {};
}

bool isOwnElement(const QString& name)
{
    for (const char* n : {kPerson, kSubject, kPrint})
        if (name == latin(n))
            return true;
    for (const Section& s : kSections)
        if (name == latin(s.element))
            return true;
    return false;
}

void writeRows(QXmlStreamWriter& w, const Calculation& calc, const QString& section)
{
    for (const RowKind& kind : kRowKinds) {
        if (section != latin(kind.section))
            continue;
        const CalcGrid& grid = calc.grid(kind.grid);
        if (grid.dataRowCount() == 0)
            continue;
        const QString element = latin(kind.element);
        for (int r = 1; r <= grid.dataRowCount(); ++r) {
            w.writeCharacters(QStringLiteral("\r\n\t\t"));
            w.writeEmptyElement(element);
            for (int c = 0; c < kind.columnCount; ++c) {
                const Column& column = kind.columns[c];
                const QString text = grid.cell(r, column.column);
                if (!column.onlyWhenSet || !text.isEmpty())
                    w.writeAttribute(latin(column.attribute), text);
            }
        }
        w.writeCharacters(QStringLiteral("\r\n\t"));
    }
}

// Writes a start element with the template's attributes, the program's own
// replacing a template value in place and the rest following in order.
void writeStart(QXmlStreamWriter& w, const QXmlStreamReader& r, const Attributes& own)
{
    w.writeStartElement(r.qualifiedName().toString());
    Attributes pending = own;
    for (const QXmlStreamAttribute& a : r.attributes()) {
        const QString name = a.qualifiedName().toString();
        QString value = a.value().toString();
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (pending[i].first == name) {
                value = pending.takeAt(i).second;
                break;
            }
        }
        w.writeAttribute(name, value);
    }
    for (const auto& [name, value] : pending)
        w.writeAttribute(name, value);
}

QString fileError(const QString& path, const QString& reason)
{
    return u8("Soubor „%1“ nelze uložit: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString missingClientMessage()
{
    return u8("Zadejte jméno klienta a věc");
}

QByteArray serialize(const Calculation& calc, const QString& templatePath, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = u8("Šablonu dokumentu „%1“ nelze použít: %2").arg(QDir::toNativeSeparators(templatePath), reason);
        return QByteArray();
    };
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray templateBytes = file.readAll();

    QXmlStreamReader r(templateBytes);
    r.setNamespaceProcessing(false);
    QByteArray out;
    out.reserve(templateBytes.size() + 256 * (calc.grid(Calculation::Claims).dataRowCount() + 64));
    // The writer and the few raw line ends share one device, in order.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    QSet<QString> filled;
    int depth = 0;
    QString openSection; // the root child being copied whose rows follow its content
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            w.writeStartDocument(r.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                : r.documentVersion().toString());
            w.writeCharacters(QStringLiteral("\r\n"));
            break;
        case QXmlStreamReader::DTD:
            buffer.write(r.text().trimmed().toUtf8());
            buffer.write("\r\n");
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString name = r.qualifiedName().toString();
            if (depth == 1 && name != latin(kRoot))
                return fail(u8("kořenový prvek není „%1“").arg(latin(kRoot)));
            if (depth == 2) {
                w.writeCharacters(QStringLiteral("\r\n\t"));
                // Only the first child of a name is the calculation's.
                if (isOwnElement(name) && !filled.contains(name)) {
                    filled.insert(name);
                    openSection = name;
                    writeStart(w, r, ownAttributes(calc, name));
                    break;
                }
            }
            writeStart(w, r, {});
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2 && !openSection.isEmpty()) {
                writeRows(w, calc, openSection);
                openSection.clear();
            }
            if (depth == 1)
                w.writeCharacters(QStringLiteral("\r\n"));
            --depth;
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between the template's elements is not kept.
            if (r.isWhitespace())
                break;
            if (r.isCDATA())
                w.writeCDATA(r.text().toString());
            else
                w.writeCharacters(r.text().toString());
            break;
        case QXmlStreamReader::Comment:
            w.writeComment(r.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(r.processingInstructionTarget().toString(),
                                         r.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EntityReference:
            w.writeEntityReference(r.name().toString());
            break;
        default:
            break;
        }
    }
    if (r.hasError())
        return fail(u8("řádek %1: %2").arg(r.lineNumber()).arg(r.errorString()));
    QStringList missing;
    for (const char* n : {kPerson, kSubject, kPrint})
        if (!filled.contains(latin(n)))
            missing << latin(n);
    for (const Section& s : kSections)
        if (!filled.contains(latin(s.element)))
            missing << latin(s.element);
    if (!missing.isEmpty())
        return fail(u8("chybí prvky %1").arg(missing.join(QStringLiteral(", "))));
    buffer.write("\r\n");
    buffer.close();
    return out;
}

SaveResult save(const QString& path, Calculation& calc, const QString& programFolder)
{
    SaveResult result;
    if (calc.client.isEmpty() || calc.subject.isEmpty()) {
        result.status = SaveResult::MissingClientOrSubject;
        return result;
    }
    QString error;
    const QByteArray bytes = serialize(calc, programFolder + QStringLiteral("vzor.xml"), &error);
    if (bytes.isEmpty()) {
        result.error = error;
        return result;
    }

    // Written whole into a temporary file beside the target and renamed over
    // it only when every byte is on disk: a full disk or a folder without the
    // right to write leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = fileError(path, file.errorString());
        return result;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        result.error = fileError(path, reason);
        return result;
    }
    // One earlier version is kept so that a wrong save can be undone.
    const QString backup = path + QStringLiteral(".bak");
    if (QFileInfo::exists(path))
        ReplaceWithCopy(path, backup);
    if (!file.commit()) {
        result.error = fileError(path, file.errorString());
        return result;
    }
    calc.setModified(false);

    // The document type goes beside every document; a copy that cannot be
    // made does not make the save fail.
    const QString dtdSource = programFolder + QStringLiteral("data.dtd");
    const QString dtdTarget = QFileInfo(path).absoluteDir().filePath(QStringLiteral("data.dtd"));
    if (QFileInfo::exists(dtdSource)
        && QFileInfo(dtdSource).canonicalFilePath() != QFileInfo(dtdTarget).canonicalFilePath()) {
        ReplaceWithCopy(dtdSource, dtdTarget);
    }
    result.status = SaveResult::Saved;
    return result;
}

} // namespace document
