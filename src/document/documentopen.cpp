// Opening: the file is read whole and checked before anything changes; then
// the rows are restored, each on its own, so that one unreadable row costs
// that row and is named, never the rest of the calculation.
#include "document/document.h"

#include "document/documentnames.h"
#include "interest/interestlogic.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace document {

using namespace names;

namespace {

QString openError(const QString& path, const QString& reason)
{
    return u8("Soubor nelze otevřít: %1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

// The element names that opening looks for, at any depth.
const QSet<QString>& wantedElements()
{
    static const QSet<QString> names = [] {
        QSet<QString> s{latin(kPerson), latin(kSubject), latin(kPrint)};
        for (const Section& section : kSections)
            s.insert(latin(section.element));
        for (const RowKind& kind : kRowKinds)
            s.insert(latin(kind.element));
        return s;
    }();
    return names;
}

QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(latin(name)).toString();
}

// The one element of a name, or nullptr when there is none or more than one.
const QXmlStreamAttributes* single(const ParsedDocument& parsed, const char* name)
{
    const auto it = parsed.elements.constFind(latin(name));
    return it != parsed.elements.constEnd() && it->size() == 1 ? &it->first() : nullptr;
}

QString fromCrLf(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

// The subject's lines each end with CR LF; the memo shows them without the
// last line end.
QString subjectFrom(const QString& stored)
{
    QString out = fromCrLf(stored);
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QString* noteField(Calculation& calc, SectionNote note)
{
    switch (note) {
    case SectionNote::Interest:
        return &calc.noteInterest;
    case SectionNote::Fees:
        return &calc.noteFees;
    case SectionNote::CourtFees:
        return &calc.noteCourtFees;
    case SectionNote::Travel:
        return &calc.noteTravel;
    }
    return nullptr;
}

// How a row is named in the message about rows left out.
QString rowName(const RowKind& kind, int number)
{
    return u8("%1 č. %2").arg(latin(kind.element)).arg(number);
}

QString notADate(const QString& attributeName, const QString& text)
{
    return u8("„%1“ = „%2“ není datum").arg(attributeName, text);
}

void restoreNotes(const ParsedDocument& parsed, Calculation& calc)
{
    for (const Section& s : kSections) {
        const QXmlStreamAttributes* a = single(parsed, s.element);
        if (!a || !a->hasAttribute(latin(kNote)))
            continue;
        QString* field = noteField(calc, s.note);
        const QString text = fromCrLf(attribute(*a, kNote));
        if (s.element == kLostTime) {
            // "NPC" repeats the fee page's note. It stands in only for a
            // document whose fee section had no note; older documents stored
            // the travel note here, which must not become the fee note.
            const QXmlStreamAttributes* fees = single(parsed, kFees);
            if ((fees && fees->hasAttribute(latin(kNote))) || text.isEmpty() || text == calc.noteTravel)
                continue;
        }
        *field = text;
    }
}

// Claims through `btnPohledavkyClick`. Returns, by the claim's number in the
// file, the row it became (0: left out), for the payments that point to it.
QList<int> replayClaims(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                        Messages& messages, QStringList& notRestored)
{
    const RowKind& kind = kRowKinds[kClaimKind];
    const QList<QXmlStreamAttributes> rows = parsed.elements.value(latin(kind.element));
    QList<int> rowOfClaim{0};
    interest::InterestForm form;
    for (int i = 0; i < rows.size(); ++i) {
        const QXmlStreamAttributes& a = rows[i];
        const int number = i + 1;
        rowOfClaim.append(0);
        const QString dueText = attribute(a, "date");
        const QString endText = attribute(a, "interest");
        const auto due = cz::tryParseDate(dueText);
        const auto end = cz::tryParseDate(endText);
        if (!due || !end) {
            notRestored << rowName(kind, number) + QLatin1String(": ")
                    + (due ? notADate(QStringLiteral("interest"), endText) : notADate(QStringLiteral("date"), dueText));
            continue;
        }
        const QString rate = attribute(a, "pct");
        form.cbVypocet1 = interest::storedClaimType(rate, attribute(a, "daily"));
        form.edCastka = attribute(a, "amount");
        form.dtDatumSplatnosti = cz::formatDate(*due);
        form.dtUrokKeDni = cz::formatDate(*end);
        form.dueDateRead = due;
        form.endDateRead = end;
        form.edSazba = rate;
        form.edUrokPoznamka = attribute(a, "note");
        // Older documents have no costs: absent is off.
        const QString costs = attribute(a, kClaimRecoveryCosts);
        form.recoveryCosts = !costs.isEmpty() && costs != QLatin1String("0");
        const interest::AddOutcome outcome = interest::btnPohledavkyClick(form, calc, messages, rates);
        if (outcome.added)
            rowOfClaim[number] = outcome.row;
        else
            notRestored << rowName(kind, number) + u8(": pohledávka nebyla přijata");
    }
    return rowOfClaim;
}

// Payments through `btnUhradyClick`, each pointing to the row its claim
// became, so that a claim left out never hands its payments to another.
void replayPayments(const ParsedDocument& parsed, Calculation& calc, Messages& messages,
                    const QList<int>& rowOfClaim, QStringList& notRestored)
{
    const RowKind& kind = kRowKinds[kPaymentKind];
    const QList<QXmlStreamAttributes> rows = parsed.elements.value(latin(kind.element));
    interest::InterestForm form;
    interest::rebuildClaimList(form, calc.claims()); // payments do not change the claims
    for (int i = 0; i < rows.size(); ++i) {
        const QXmlStreamAttributes& a = rows[i];
        const QString name = rowName(kind, i + 1) + QLatin1String(": ");
        const QString dateText = attribute(a, "date");
        const auto date = cz::tryParseDate(dateText);
        if (!date) {
            notRestored << name + notADate(QStringLiteral("date"), dateText);
            continue;
        }
        QString target = attribute(a, "pohledavka");
        if (const auto n = cz::tryParseInteger(target); n && QString::number(*n) == target.trimmed()) {
            if (*n < 1 || *n >= rowOfClaim.size() || rowOfClaim[int(*n)] == 0) {
                notRestored << name + u8("pohledávka č. %1 nebyla obnovena").arg(target);
                continue;
            }
            target = QString::number(rowOfClaim[int(*n)]);
        }
        form.cbPohl = int(form.cbPohlItems.indexOf(target, Qt::CaseInsensitive));
        interest::cbPohlChange(form);
        if (!form.btnUhradyEnabled) {
            notRestored << name + u8("„%1“ není pohledávka").arg(target);
            continue;
        }
        form.edCastka2 = attribute(a, "amount");
        form.dtDatumUhrady = cz::formatDate(*date);
        form.paymentDateRead = date;
        if (!interest::btnUhradyClick(form, calc, messages).added)
            notRestored << name + u8("úhrada nebyla přijata");
    }
}

// Every other row back into its cells as saved; a tariff row also gets its
// "celkem", which is not stored.
void restoreRows(const ParsedDocument& parsed, Calculation& calc, QStringList& notRestored)
{
    for (int k = 0; k < int(kRowKinds.size()); ++k) {
        if (k == kClaimKind || k == kPaymentKind)
            continue;
        const RowKind& kind = kRowKinds[k];
        CalcGrid& grid = calc.grid(kind.grid);
        const QList<QXmlStreamAttributes> rows = parsed.elements.value(latin(kind.element));
        for (int i = 0; i < rows.size(); ++i) {
            const QXmlStreamAttributes& a = rows[i];
            QString total;
            if (k == kTariffKind) {
                const QString fee = attribute(a, "value");
                const QString expenses = attribute(a, "vydaje");
                const auto f = cz::tryParseNumber(fee);
                const auto e = cz::tryParseNumber(expenses);
                if (!f || !e) {
                    notRestored << rowName(kind, i + 1) + QLatin1String(": ")
                            + (f ? cz::notAFloatMessage(expenses) : cz::notAFloatMessage(fee));
                    continue;
                }
                total = cz::formatAmount(*f + *e);
            }
            const int row = grid.placeRow();
            for (int c = 0; c < kind.columnCount; ++c)
                grid.setCell(row, kind.columns[c].column, attribute(a, kind.columns[c].attribute));
            if (k == kTariffKind)
                grid.setCell(row, kTariffTotal, total);
            grid.finishAdd();
        }
    }
}

} // namespace

ReadResult read(const QString& path)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = openError(path, file.errorString());
        return result;
    }
    if (file.size() > kMaxDocumentBytes) {
        result.error = openError(path, u8("soubor je větší než %1 MB").arg(kMaxDocumentBytes / (1024 * 1024)));
        return result;
    }
    const QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    if (bytes.size() > kMaxDocumentBytes) {
        result.error = openError(path, u8("soubor je větší než %1 MB").arg(kMaxDocumentBytes / (1024 * 1024)));
        return result;
    }

    // QXmlStreamReader fetches no external entity or document type and
    // refuses entities that expand beyond its limit.
    QXmlStreamReader r(bytes);
    bool rootSeen = false;
    const QSet<QString>& wanted = wantedElements();
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.name().toString();
        if (!rootSeen) {
            rootSeen = true;
            if (name != latin(kRoot)) {
                result.error = openError(path, u8("nejde o dokument kalkulace (kořenový prvek „%1“ místo „%2“)")
                                                   .arg(name, latin(kRoot)));
                return result;
            }
        }
        if (wanted.contains(name))
            result.document.elements[name].append(r.attributes());
    }
    if (r.hasError()) {
        result.error = openError(path, u8("nejde o čitelný dokument XML (řádek %1, sloupec %2: %3)")
                                           .arg(r.lineNumber())
                                           .arg(r.columnNumber())
                                           .arg(r.errorString()));
        result.document = {};
        return result;
    }
    result.ok = true;
    return result;
}

QString RestoreResult::message() const
{
    if (notRestored.isEmpty())
        return {};
    return u8("Tyto řádky se ze souboru nepodařilo obnovit:\n") + notRestored.join(QLatin1Char('\n'));
}

RestoreResult restore(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                      Messages& messages)
{
    RestoreResult result;
    calc.clearGrids();
    calc.subject.clear();
    calc.noteInterest.clear();
    calc.noteFees.clear();
    calc.noteCourtFees.clear();
    calc.noteTravel.clear();
    calc.statement.clear();

    if (const QXmlStreamAttributes* a = single(parsed, kPerson))
        calc.client = attribute(*a, kText);
    if (const QXmlStreamAttributes* a = single(parsed, kSubject))
        calc.subject = subjectFrom(attribute(*a, kText));
    if (const QXmlStreamAttributes* a = single(parsed, kPrint)) {
        for (int i = 0; i < Calculation::ReportItemCount; ++i)
            calc.reportChoices[i] = cz::tryParseInteger(attribute(*a, kPrintItems[i])) == 1;
    }
    const QList<int> rowOfClaim = replayClaims(parsed, calc, rates, messages, result.notRestored);
    replayPayments(parsed, calc, messages, rowOfClaim, result.notRestored);
    restoreRows(parsed, calc, result.notRestored);
    restoreNotes(parsed, calc);
    // A calculation that differs from its file says so.
    calc.setModified(!result.notRestored.isEmpty());
    return result;
}

QString OpenResult::message() const
{
    if (!opened)
        return error;
    return RestoreResult{notRestored}.message();
}

OpenResult open(const QString& path, Calculation& calc, const interest::RateTable& rates, Messages& messages)
{
    OpenResult result;
    const ReadResult read = document::read(path);
    if (!read.ok) {
        result.error = read.error;
        return result;
    }
    result.opened = true;
    result.notRestored = restore(read.document, calc, rates, messages).notRestored;
    return result;
}

} // namespace document
