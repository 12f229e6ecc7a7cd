// Saving: the template streamed through, the calculation's attributes merged
// into its sections, the rows appended; the bytes read back and compared with
// the calculation; then written at once through ReplaceFileContent so that
// nothing but a complete document that opens again ever replaces a file.
#include "document/document.h"

#include "document/documentdeadlines.h"
#include "document/documentnames.h"
#include "shell/calculation.h"
#include "shell/fileerrors.h"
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

// Texts go through storableText() on their way into the writer; where one
// had to change is noted for the user.
class Texts {
public:
    explicit Texts(QStringList* replaced)
        : m_replaced(replaced)
    {
    }
    QString operator()(const QString& text, const QString& place)
    {
        bool changed = false;
        QString out = storableText(text, &changed);
        if (changed && m_replaced && (m_replaced->isEmpty() || m_replaced->last() != place))
            m_replaced->append(place);
        return out;
    }

private:
    QStringList* m_replaced;
};

QString notePlace(SectionNote note)
{
    switch (note) {
    case SectionNote::Interest:
        return u8("Prodlení – poznámka");
    case SectionNote::Fees:
        return u8("Odměna – poznámka");
    case SectionNote::CourtFees:
        return u8("Soudní poplatky – poznámka");
    case SectionNote::Travel:
        return u8("Cestovní náhrady – poznámka");
    }
    return {};
}

// The attributes the program writes on a direct child of the root.
Attributes ownAttributes(const Calculation& calc, const QString& element, Texts& texts)
{
    if (element == latin(kPerson))
        return {{latin(kText), texts(calc.client, u8("Klient"))}};
    if (element == latin(kSubject))
        return {{latin(kText), texts(subjectText(calc.subject), u8("Věc"))}};
    if (element == latin(kPrint)) {
        Attributes a;
        for (int i = 0; i < Calculation::ReportItemCount; ++i)
            a.append({latin(kPrintItems[i]), calc.reportChoices[i] ? QStringLiteral("1") : QStringLiteral("0")});
        if (calc.petitionWithCosts)
            a.append({latin(kPetitionWithCosts), QStringLiteral("1")});
        return a;
    }
    // Every page's note is kept, rows or none.
    for (const Section& s : kSections)
        if (element == latin(s.element))
            return {{latin(kNote), texts(withCrLf(noteOf(calc, s.note)), notePlace(s.note))}};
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

void writeRows(QXmlStreamWriter& w, const Calculation& calc, const QString& section, Texts& texts)
{
    for (int k = 0; k < int(kRowKinds.size()); ++k) {
        const RowKind& kind = kRowKinds[k];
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
                    w.writeAttribute(latin(column.attribute), texts(text, rowPlace(k, r)));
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

// "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."
QString fileError(const QString& path, const QString& reason)
{
    const bool existed = QFileInfo::exists(path);
    return u8("%1: soubor nebyl uložen, %2\nSoubor: %3")
        .arg(reason, existed ? u8("původní soubor zůstal beze změny.") : u8("žádný soubor nevznikl."),
             QDir::toNativeSeparators(path));
}

// The attribute `name` of `attributes`, as opening reads it.
QString valueOf(const StoredAttributes& attributes, const QString& name)
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

// Reads `bytes` back as opening would and compares what it finds with what
// was meant to be written. Empty when they agree, else what differs.
QString readBackDifference(const QByteArray& bytes, const Calculation& calc)
{
    const ReadResult back = readBytes(bytes, QString());
    if (!back.ok)
        return back.error.section(QLatin1Char('\n'), 1);
    const auto& elements = back.document.elements;
    const auto singleValue = [&](const char* element, const char* attribute) {
        const QList<StoredAttributes> list = elements.value(latin(element));
        return list.size() == 1 ? valueOf(list.first(), latin(attribute)) : QString();
    };
    if (singleValue(kPerson, kText) != storableText(calc.client))
        return u8("Klient");
    if (singleValue(kSubject, kText) != storableText(subjectText(calc.subject)))
        return u8("Věc");
    for (int k = 0; k < int(kRowKinds.size()); ++k) {
        const RowKind& kind = kRowKinds[k];
        const CalcGrid& grid = calc.grid(kind.grid);
        const QList<StoredAttributes> rows = elements.value(latin(kind.element));
        if (rows.size() != grid.dataRowCount())
            return rowKindCaption(k);
        for (int r = 1; r <= grid.dataRowCount(); ++r)
            for (int c = 0; c < kind.columnCount; ++c)
                if (valueOf(rows[r - 1], latin(kind.columns[c].attribute))
                    != storableText(grid.cell(r, kind.columns[c].column)))
                    return rowPlace(k, r);
    }
    return {};
}

} // namespace

QString missingClientMessage()
{
    return u8("Zadejte jméno klienta a věc");
}

QString withDocumentSuffix(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xml");
}

QString SaveResult::noticeMessage() const
{
    return notices.join(QStringLiteral("\n\n"));
}

QByteArray serialize(const Calculation& calc, const QString& templatePath, QString* error, QStringList* replaced)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = u8("Šablonu dokumentu „%1“ nelze použít: %2").arg(QDir::toNativeSeparators(templatePath), reason);
        return QByteArray();
    };
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(czechFileError(file.errorString(), 0, FileAction::Read));
    const QByteArray templateBytes = file.readAll();

    QXmlStreamReader r(templateBytes);
    r.setNamespaceProcessing(false);
    QByteArray out;
    out.reserve(templateBytes.size() + 256 * (calc.grid(Calculation::Claims).dataRowCount() + 64));
    // The writer and the few raw line ends share one device, in order.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    Texts texts(replaced);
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
                    writeStart(w, r, ownAttributes(calc, name, texts));
                    break;
                }
            }
            writeStart(w, r, {});
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2 && !openSection.isEmpty()) {
                writeRows(w, calc, openSection, texts);
                openSection.clear();
            }
            if (depth == 1)
                writeDeadlineInputs(w, calc, replaced);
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
                w.writeCharacters(storableText(r.text().toString()));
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
    // The writer writes what it cannot encode as nothing or as a broken tag
    // and only says so here: such bytes must never become a document.
    if (w.hasError())
        return fail(u8("zápis dokumentu XML se nezdařil"));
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
    QStringList replaced;
    const QByteArray bytes = serialize(calc, programFolder + QStringLiteral("vzor.xml"), &error, &replaced);
    if (bytes.isEmpty()) {
        result.error = error;
        return result;
    }
    // What would not open again as this calculation replaces nothing.
    if (const QString difference = readBackDifference(bytes, calc); !difference.isEmpty()) {
        result.error = u8("Dokument by nešel znovu otevřít tak, jak je v okně (%1): soubor nebyl uložen.")
                           .arg(difference);
        if (QFileInfo::exists(path))
            result.error += u8(" Původní soubor zůstal beze změny.");
        return result;
    }

    // Written whole into a temporary file beside the target and renamed over
    // it only when every byte is on disk: a full disk or a folder without the
    // right to write leaves the previous file, and its backup, as they were.
    // (ReplaceFileContent's way, with the backup taken between the write and
    // the rename.)
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = fileError(path, czechWriteReason(file.errorString(), folder, bytes.size()));
        return result;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        result.error = fileError(path, czechWriteReason(reason, folder, bytes.size()));
        return result;
    }
    // One earlier version is kept so that a wrong save can be undone. A
    // backup that cannot be refreshed is said: the ".bak" beside the document
    // is then older than the file it replaced, or missing.
    const QString backup = path + QStringLiteral(".bak");
    if (QFileInfo::exists(path)) {
        QString reason;
        if (!ReplaceWithCopy(path, backup, &reason)) {
            const QString czech = czechWriteReason(reason, folder, QFileInfo(path).size());
            result.notices << (QFileInfo::exists(backup)
                                   ? u8("Záložní kopii „%1“ nelze obnovit (%2): obsahuje starší verzi než "
                                        "soubor, který byl právě přepsán.")
                                   : u8("Záložní kopii „%1“ nelze vytvořit (%2): předchozí verze souboru "
                                        "nebyla zachována."))
                                  .arg(QDir::toNativeSeparators(backup), czech);
        }
    }
    if (!file.commit()) {
        result.notices.clear();
        result.error = fileError(path, czechWriteReason(file.errorString(), folder, bytes.size()));
        return result;
    }
    calc.setModified(false);
    if (!replaced.isEmpty())
        result.notices.prepend(u8("Znaky, které soubor XML nemůže obsahovat, byly uloženy jako „%1“ "
                                  "(zalomení řádku v buňce jako nový řádek):\n%2")
                                   .arg(QString(QChar(kReplacement)), replaced.join(QLatin1Char('\n'))));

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
