// Opening: the file is read piece by piece and checked before anything
// changes; then the rows are restored, each on its own, so that one
// unreadable row costs that row and is named, never the rest of the
// calculation. Whatever opening has to say is said in one message.
#include "document/document.h"

#include "document/documentdeadlines.h"
#include "document/documentnames.h"
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "pages/pagetable.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/fileerrors.h"
#include "shell/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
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
        s.unite(deadlineElements());
        return s;
    }();
    return names;
}

// Where a text of an element is, as the user knows it.
QString placeOf(const QString& element, int number)
{
    for (int k = 0; k < int(kRowKinds.size()); ++k)
        if (element == latin(kRowKinds[k].element))
            return rowPlace(k, number);
    static const struct {
        const char* element;
        const char* place;
    } singles[] = {
        {kPerson, "Klient"},
        {kSubject, "Věc"},
        {kPrint, "Tisk"},
        {kInterest, "Prodlení – poznámka"},
        {kFees, "Odměna – poznámka"},
        {kCourtFees, "Soudní poplatky – poznámka"},
        {kTravel, "Cestovní náhrady – poznámka"},
        {kLostTime, "Cestovní náhrady – poznámka"},
    };
    for (const auto& s : singles)
        if (element == latin(s.element))
            return u8(s.place);
    return element;
}

// Counts the attributes of each start tag in the raw bytes, before the XML
// reader sees the tag: the reader compares every attribute of a tag with
// every other, so a tag with a hundred thousand of them would hold the
// program for minutes. Markup characters are ASCII in every encoding the
// reader takes; the code unit (1, 2 or 4 bytes) is found from the first bytes.
class AttributeCounter {
public:
    // False as soon as a tag holds more than the cap.
    bool feed(const char* data, qsizetype size)
    {
        for (qsizetype i = 0; i < size; ++i) {
            if (m_unit == 0) {
                m_head.append(data[i]);
                if (m_head.size() < 4)
                    continue;
                detectUnit();
                for (char c : std::as_const(m_head))
                    if (!byte(uchar(c)))
                        return false;
                continue;
            }
            if (!byte(uchar(data[i])))
                return false;
        }
        return true;
    }

private:
    enum State { Text, Open, StartTag, Skip, Comment, Pi, Bang, CData, Doctype };

    void detectUnit()
    {
        const auto b = [this](int i) { return uchar(m_head[i]); };
        m_unit = 1;
        if ((b(0) == 0xFF && b(1) == 0xFE && b(2) == 0 && b(3) == 0)) {
            m_unit = 4;
        } else if (b(0) == 0 && b(1) == 0 && b(2) == 0xFE && b(3) == 0xFF) {
            m_unit = 4;
            m_bigEndian = true;
        } else if ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == '<' && b(1) == 0)) {
            m_unit = 2;
        } else if ((b(0) == 0xFE && b(1) == 0xFF) || (b(0) == 0 && b(1) == '<')) {
            m_unit = 2;
            m_bigEndian = true;
        }
    }

    bool byte(uchar b)
    {
        if (m_bigEndian)
            m_code = (m_code << 8) | b;
        else
            m_code |= char32_t(b) << (8 * m_filled);
        if (++m_filled < m_unit)
            return true;
        const char32_t c = m_code;
        m_code = 0;
        m_filled = 0;
        return unit(c);
    }

    // Ends a construct when the last characters are `end`.
    bool endsWith(char32_t c, const char* end)
    {
        m_last[0] = m_last[1];
        m_last[1] = m_last[2];
        m_last[2] = c;
        const int n = int(qstrlen(end));
        for (int i = 0; i < n; ++i)
            if (m_last[3 - n + i] != char32_t(end[i]))
                return false;
        return true;
    }

    void enter(State s)
    {
        m_state = s;
        m_last = {0, 0, 0};
    }

    bool unit(char32_t c)
    {
        switch (m_state) {
        case Text:
            if (c == '<')
                m_state = Open;
            break;
        case Open:
            if (c == '/') {
                enter(Skip);
            } else if (c == '?') {
                enter(Pi);
            } else if (c == '!') {
                enter(Bang);
            } else {
                m_state = StartTag;
                m_quote = 0;
                m_count = 0;
            }
            break;
        case StartTag:
            if (m_quote) {
                if (c == m_quote)
                    m_quote = 0;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
            } else if (c == '=') {
                if (++m_count > kMaxAttributesPerElement)
                    return false;
            } else if (c == '>') {
                m_state = Text;
            }
            break;
        case Skip:
            if (c == '>')
                m_state = Text;
            break;
        case Comment:
            if (endsWith(c, "-->"))
                m_state = m_inDoctype ? Doctype : Text;
            break;
        case Pi:
            if (endsWith(c, "?>"))
                m_state = m_inDoctype ? Doctype : Text;
            break;
        case CData:
            if (endsWith(c, "]]>"))
                m_state = Text;
            break;
        case Bang:
            if (c == '-') {
                enter(Comment);
            } else if (c == '[' && !m_inDoctype) {
                enter(CData);
            } else if (m_inDoctype) {
                m_state = Doctype; // a declaration inside the document type
                m_quote = 0;
            } else {
                m_inDoctype = true;
                m_depth = 0;
                m_quote = 0;
                m_state = Doctype;
            }
            break;
        case Doctype:
            if (m_quote) {
                if (c == m_quote)
                    m_quote = 0;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
            } else if (c == '[') {
                ++m_depth;
            } else if (c == ']') {
                --m_depth;
            } else if (c == '<' && m_depth > 0) {
                m_subsetOpen = true;
            } else if (m_subsetOpen && c == '!') {
                m_subsetOpen = false;
                enter(Bang);
            } else if (m_subsetOpen && c == '?') {
                m_subsetOpen = false;
                enter(Pi);
            } else if (c == '>' && m_depth <= 0) {
                m_inDoctype = false;
                m_state = Text;
            } else {
                m_subsetOpen = false;
            }
            break;
        }
        return true;
    }

    QByteArray m_head;
    int m_unit = 0;
    bool m_bigEndian = false;
    char32_t m_code = 0;
    int m_filled = 0;
    State m_state = Text;
    char32_t m_quote = 0;
    int m_count = 0;
    std::array<char32_t, 3> m_last{};
    bool m_inDoctype = false;
    bool m_subsetOpen = false;
    int m_depth = 0;
};

// The XML reader fed piece by piece, keeping the elements that opening uses.
class Parser {
public:
    explicit Parser(const QString& path)
        : m_path(path)
    {
    }

    // False when the document is refused (`error` says why).
    bool feed(const QByteArray& chunk)
    {
        if (!m_counter.feed(chunk.constData(), chunk.size()))
            return fail(u8("jeden prvek má víc než %1 atributů; dokument kalkulace jich má nejvýše několik")
                            .arg(kMaxAttributesPerElement));
        m_reader.addData(chunk);
        return pull();
    }

    bool finish()
    {
        if (m_reader.hasError() && m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(u8("soubor končí uprostřed dokumentu XML"));
        if (!m_rootSeen)
            return fail(u8("nejde o čitelný dokument XML (soubor neobsahuje žádný prvek)"));
        return true;
    }

    ReadResult take()
    {
        m_result.ok = m_result.error.isEmpty();
        if (!m_result.ok)
            m_result.document = {};
        return std::move(m_result);
    }

    bool fail(const QString& reason)
    {
        m_result.error = openError(m_path, reason);
        return false;
    }

private:
    bool pull()
    {
        const QSet<QString>& wanted = wantedElements();
        for (;;) {
            // After a piece that ended mid-document the reader waits for the
            // next one; after the document's end there is nothing more to read.
            if (m_reader.atEnd() && m_reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return true;
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                    return true; // the next piece goes on
                return fail(u8("nejde o čitelný dokument XML (řádek %1, sloupec %2: %3)")
                                .arg(m_reader.lineNumber())
                                .arg(m_reader.columnNumber())
                                .arg(czechXmlError(m_reader.errorString())));
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (++m_elements > kMaxElements)
                return fail(
                    u8("soubor má víc než %L1 prvků; dokument kalkulace jich tolik mít nemůže").arg(kMaxElements));
            const QStringView name = m_reader.name();
            if (!m_rootSeen) {
                m_rootSeen = true;
                if (name != latin(kRoot))
                    return fail(u8("nejde o dokument kalkulace (kořenový prvek „%1“ místo „%2“)")
                                    .arg(name.toString(), latin(kRoot)));
            }
            const auto w = wanted.constFind(name.toString());
            if (w == wanted.constEnd())
                continue;
            QList<StoredAttributes>& list = m_result.document.elements[*w];
            StoredAttributes stored;
            const QXmlStreamAttributes attributes = m_reader.attributes();
            stored.reserve(attributes.size());
            bool replaced = false;
            for (const QXmlStreamAttribute& a : attributes) {
                bool changed = false;
                QString value = storableText(a.value().toString(), &changed);
                replaced = replaced || changed;
                stored.append({sharedName(a.qualifiedName()), std::move(value)});
            }
            list.append(std::move(stored));
            if (replaced)
                m_result.document.replaced << placeOf(*w, int(list.size()));
        }
        return true;
    }

    // One copy of each attribute name for the whole document.
    QString sharedName(QStringView name)
    {
        const QString n = name.toString();
        const auto it = m_names.constFind(n);
        if (it != m_names.constEnd())
            return *it;
        m_names.insert(n);
        return n;
    }

    static QString czechXmlError(const QString& english)
    {
        // The reader's messages are English; the few a damaged document gives
        // are said in Czech, any other is kept as it came.
        static const struct {
            const char* english;
            const char* czech;
        } known[] = {
            {"Premature end of document", "soubor končí uprostřed dokumentu"},
            {"Opening and ending tag mismatch", "počáteční a koncová značka si neodpovídají"},
            {"Attribute redefined", "atribut je v prvku dvakrát"},
            {"Extra content at end of document", "za koncem dokumentu následuje další obsah"},
            {"Start tag expected", "chybí počáteční značka"},
            {"Invalid XML character", "neplatný znak XML"},
            {"Encountered incorrectly encoded content", "text není v kódování, které soubor uvádí"},
            {"Unexpected '", "neočekávaný znak"},
            {"is not a valid", "neplatný údaj"},
            {"Entity", "neznámá nebo příliš rozsáhlá entita"},
            {"Invalid entity", "neplatná entita"},
        };
        for (const auto& k : known)
            if (english.contains(QLatin1String(k.english), Qt::CaseInsensitive))
                return u8(k.czech);
        return english;
    }

    QString m_path;
    AttributeCounter m_counter;
    QXmlStreamReader m_reader;
    bool m_rootSeen = false;
    qint64 m_elements = 0;
    QSet<QString> m_names;
    ReadResult m_result;
};

QString attribute(const StoredAttributes& attributes, const char* name)
{
    const QLatin1StringView n(name);
    for (const auto& [key, value] : attributes)
        if (key == n)
            return value;
    return {};
}

bool hasAttribute(const StoredAttributes& attributes, const char* name)
{
    const QLatin1StringView n(name);
    for (const auto& a : attributes)
        if (a.first == n)
            return true;
    return false;
}

// The one element of a name, or nullptr when there is none or more than one.
const StoredAttributes* single(const ParsedDocument& parsed, const char* name)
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

QString notADate(const QString& text)
{
    return u8("„%1“ není datum").arg(text);
}

QString notANumber(const QString& text)
{
    return u8("„%1“ není číslo").arg(text);
}

// The platform's English conversion message, said in Czech.
QString czechConversion(const QString& message)
{
    static const QRegularExpression pattern(QStringLiteral("^'(.*)' is not a valid (.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(message);
    if (!m.hasMatch())
        return message;
    return m.captured(2).contains(QLatin1String("date"), Qt::CaseInsensitive) ? notADate(m.captured(1))
                                                                              : notANumber(m.captured(1));
}

// The messages a replayed "Přidat" showed, in Czech, for one line.
QString gathered(const RecordingMessages& shown)
{
    QStringList texts;
    for (const RecordingMessages::Entry& e : shown.entries())
        texts << (e.kind == msg::code(msg::Kind::Error) ? czechConversion(e.text) : e.text);
    return texts.join(QLatin1Char(' '));
}

// The warnings of rows that did open, one line per warning with every row
// it concerns: three late-fee claims give one line, not three boxes.
class Notices {
public:
    void add(int kind, int row, const QString& text)
    {
        if (text.isEmpty())
            return;
        const QString key = QString::number(kind) + QLatin1Char('\n') + text;
        if (!m_rows.contains(key))
            m_order << key;
        m_rows[key] << row;
    }
    QStringList lines() const
    {
        QStringList out;
        for (const QString& key : m_order) {
            const int kind = key.section(QLatin1Char('\n'), 0, 0).toInt();
            const QString text = key.section(QLatin1Char('\n'), 1);
            const QList<int>& rows = m_rows[key];
            QStringList numbers;
            for (int r : rows)
                numbers << QString::number(r);
            out << u8("%1, %2 %3: %4")
                       .arg(rowKindCaption(kind), rows.size() == 1 ? u8("řádek") : u8("řádky"),
                            numbers.join(QStringLiteral(", ")), text);
        }
        return out;
    }

private:
    QStringList m_order;
    QHash<QString, QList<int>> m_rows;
};

// Tells the progress every few hundred rows.
class RowTicker {
public:
    RowTicker(const ParsedDocument& parsed, const RestoreProgress& progress)
        : m_progress(progress)
    {
        for (const RowKind& kind : kRowKinds)
            m_total += parsed.elements.value(latin(kind.element)).size();
    }
    void operator()()
    {
        if (++m_done % 500 == 0 && m_progress)
            m_progress(m_done, m_total);
    }

private:
    const RestoreProgress& m_progress;
    qint64 m_done = 0;
    qint64 m_total = 0;
};

void restoreNotes(const ParsedDocument& parsed, Calculation& calc)
{
    for (const Section& s : kSections) {
        const StoredAttributes* a = single(parsed, s.element);
        if (!a || !hasAttribute(*a, kNote))
            continue;
        if (s.element == kLostTime) {
            // "NPC" carries the travel note for a document whose travel
            // section has none (no travel rows). Where the travel section
            // has its note, that one counts: earlier versions of this program
            // put the fee note here, which must not become the travel note.
            const StoredAttributes* travel = single(parsed, kTravel);
            if (travel && hasAttribute(*travel, kNote))
                continue;
        }
        *noteField(calc, s.note) = fromCrLf(attribute(*a, kNote));
    }
}

// Claims through `addClaim`. Returns, by the claim's number in the
// file, the row it became (0: left out), for the payments that point to it.
QList<int> replayClaims(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                        QStringList& notRestored, Notices& notices, RowTicker& tick)
{
    const RowKind& kind = kRowKinds[kClaimKind];
    const QList<StoredAttributes> rows = parsed.elements.value(latin(kind.element));
    QList<int> rowOfClaim{0};
    interest::InterestForm form;
    RecordingMessages shown;
    for (int i = 0; i < rows.size(); ++i) {
        const StoredAttributes& a = rows[i];
        const int number = i + 1;
        rowOfClaim.append(0);
        tick();
        const QString place = rowPlace(kClaimKind, number) + QLatin1String(": ");
        const QString dueText = attribute(a, "date");
        const QString endText = attribute(a, "interest");
        const auto due = cz::tryParseDate(dueText);
        const auto end = cz::tryParseDate(endText);
        if (!due || !end) {
            notRestored << place + u8("datum ") + (due ? notADate(endText) : notADate(dueText));
            continue;
        }
        const QString rate = attribute(a, "pct");
        form.claimKind = interest::claimKindOf(rate, attribute(a, "daily"));
        form.amountText = attribute(a, "amount");
        form.dueDateText = cz::formatDate(*due);
        form.endDateText = cz::formatDate(*end);
        form.dueDateRead = due;
        form.endDateRead = end;
        form.rateText = rate;
        form.claimNote = attribute(a, "note");
        // Older documents have no costs: absent is off.
        const QString costs = attribute(a, kClaimRecoveryCosts);
        form.recoveryCosts = !costs.isEmpty() && costs != QLatin1String("0");
        shown.clear();
        const interest::AddOutcome outcome = interest::addClaim(form, calc, shown, rates);
        if (outcome.added) {
            rowOfClaim[number] = outcome.row;
            notices.add(kClaimKind, number, gathered(shown));
        } else {
            const QString why = gathered(shown);
            notRestored << place + (why.isEmpty() ? u8("pohledávka nebyla přijata") : why);
        }
    }
    return rowOfClaim;
}

// Payments through `addPayment`, each pointing to the row its claim
// became, so that a claim left out never hands its payments to another.
void replayPayments(const ParsedDocument& parsed, Calculation& calc, const QList<int>& rowOfClaim,
                    QStringList& notRestored, Notices& notices, RowTicker& tick)
{
    const RowKind& kind = kRowKinds[kPaymentKind];
    const QList<StoredAttributes> rows = parsed.elements.value(latin(kind.element));
    interest::InterestForm form;
    interest::rebuildClaimList(form, calc.claims()); // payments do not change the claims
    RecordingMessages shown;
    for (int i = 0; i < rows.size(); ++i) {
        const StoredAttributes& a = rows[i];
        tick();
        const QString place = rowPlace(kPaymentKind, i + 1) + QLatin1String(": ");
        const QString dateText = attribute(a, "date");
        const auto date = cz::tryParseDate(dateText);
        if (!date) {
            notRestored << place + u8("datum úhrady ") + notADate(dateText);
            continue;
        }
        QString target = attribute(a, "pohledavka");
        if (const auto n = cz::tryParseInteger(target); n && QString::number(*n) == target.trimmed()) {
            if (*n < 1 || *n >= rowOfClaim.size() || rowOfClaim[int(*n)] == 0) {
                notRestored << place + u8("pohledávka č. %1 nebyla obnovena").arg(target);
                continue;
            }
            target = QString::number(rowOfClaim[int(*n)]);
        }
        // The separator of the claim list is no claim to pay.
        const qsizetype item = form.claimNumbers.indexOf(target, Qt::CaseInsensitive);
        if (form.claimNumbers.isSeparator(item)) {
            notRestored << place + u8("„%1“ není pohledávka").arg(target);
            continue;
        }
        interest::choosePaymentClaim(form, int(item));
        form.paymentAmountText = attribute(a, "amount");
        form.paymentDateText = cz::formatDate(*date);
        form.paymentDateRead = date;
        shown.clear();
        if (interest::addPayment(form, calc, shown).added) {
            notices.add(kPaymentKind, i + 1, gathered(shown));
        } else {
            const QString why = gathered(shown);
            notRestored << place + (why.isEmpty() ? u8("úhrada nebyla přijata") : why);
        }
    }
}

// Every other row back into its cells as saved; a tariff row also gets its
// "celkem", which is not stored.
void restoreRows(const ParsedDocument& parsed, Calculation& calc, QStringList& notRestored, RowTicker& tick)
{
    for (int k = 0; k < int(kRowKinds.size()); ++k) {
        if (k == kClaimKind || k == kPaymentKind)
            continue;
        const RowKind& kind = kRowKinds[k];
        CalcGrid& grid = calc.grid(kind.grid);
        const QList<StoredAttributes> rows = parsed.elements.value(latin(kind.element));
        for (int i = 0; i < rows.size(); ++i) {
            const StoredAttributes& a = rows[i];
            tick();
            QString total;
            if (k == kTariffKind) {
                const QString fee = attribute(a, "value");
                const QString expenses = attribute(a, "vydaje");
                const auto f = cz::tryParseNumber(fee);
                const auto e = cz::tryParseNumber(expenses);
                if (!f || !e) {
                    notRestored << rowPlace(k, i + 1) + QLatin1String(": ")
                                       + (f ? u8("výdaje ") + notANumber(expenses) : u8("odměna ") + notANumber(fee));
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

ReadResult read(const QString& path, const ReadProgress& progress)
{
    Parser parser(path);
    // A pipe or a device would block the program for ever, waiting for data.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        parser.fail(u8("nejde o obyčejný soubor"));
        return parser.take();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parser.fail(czechFileError(file.errorString(), 0, FileAction::Read));
        return parser.take();
    }
    const qint64 total = file.size();
    const QString tooLarge = u8("soubor je větší než %1 MB").arg(kMaxDocumentBytes / (1024 * 1024));
    if (total > kMaxDocumentBytes) {
        parser.fail(tooLarge);
        return parser.take();
    }
    // Piece by piece: memory follows the file, not the cap.
    constexpr qint64 kPiece = 256 * 1024;
    qint64 done = 0;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                parser.fail(czechFileError(file.errorString(), 0, FileAction::Read));
                return parser.take();
            }
            break;
        }
        done += piece.size();
        if (done > kMaxDocumentBytes) {
            parser.fail(tooLarge);
            return parser.take();
        }
        if (!parser.feed(piece))
            return parser.take();
        if (progress && !progress(done, std::max(total, done))) {
            ReadResult cancelled;
            cancelled.cancelled = true;
            return cancelled;
        }
    }
    parser.finish();
    return parser.take();
}

ReadResult readBytes(const QByteArray& bytes, const QString& nameForMessages)
{
    Parser parser(nameForMessages);
    if (bytes.size() > kMaxDocumentBytes)
        parser.fail(u8("dokument je větší než %1 MB").arg(kMaxDocumentBytes / (1024 * 1024)));
    else if (parser.feed(bytes))
        parser.finish();
    return parser.take();
}

QString RestoreResult::message() const
{
    // The count first: a list of thousands is read by scrolling, and its
    // length is the first thing to know about it.
    const auto count = [](const QStringList& lines) { return cz::formatFixed(double(lines.size()), 0, true); };
    QStringList parts;
    if (!notRestored.isEmpty())
        parts << u8("Tyto řádky se ze souboru nepodařilo obnovit (celkem %1, ostatní údaje jsou otevřeny):\n")
                         .arg(count(notRestored))
                     + notRestored.join(QLatin1Char('\n'));
    if (!notices.isEmpty())
        parts << u8("Upozornění k otevřeným údajům (celkem %1):\n").arg(count(notices))
                     + notices.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}

RestoreResult restore(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                      const RestoreProgress& progress)
{
    RestoreResult result;
    calc.clearGrids();
    calc.subject.clear();
    for (const PageDescriptor* page : pages::table())
        if (page->texts)
            for (QString* text : page->texts(calc))
                text->clear();

    for (const QString& place : parsed.replaced)
        result.notices << u8("%1: znaky, které dokument nemůže obsahovat, jsou nahrazeny znakem „%2“")
                              .arg(place, QString(QChar(kReplacement)));
    if (const StoredAttributes* a = single(parsed, kPerson))
        calc.client = attribute(*a, kText);
    if (const StoredAttributes* a = single(parsed, kSubject))
        calc.subject = subjectFrom(attribute(*a, kText));
    calc.petitionWithCosts = false;
    if (const StoredAttributes* a = single(parsed, kPrint)) {
        for (int i = 0; i < Calculation::ReportItemCount; ++i)
            calc.reportChoices[i] = cz::tryParseInteger(attribute(*a, kPrintItems[i])) == 1;
        calc.petitionWithCosts = cz::tryParseInteger(attribute(*a, kPetitionWithCosts)) == 1;
    }
    Notices notices;
    RowTicker tick(parsed, progress);
    const QList<int> rowOfClaim = replayClaims(parsed, calc, rates, result.notRestored, notices, tick);
    replayPayments(parsed, calc, rowOfClaim, result.notRestored, notices, tick);
    restoreRows(parsed, calc, result.notRestored, tick);
    for (const PageDescriptor* page : pages::table())
        if (page->rowsRestored)
            page->rowsRestored(calc);
    restoreNotes(parsed, calc);
    restoreDeadlineInputs(parsed, calc);
    // The statement and the claims' interest with the payments applied, as
    // they stood when the document was saved, whoever reads them first.
    interest::keepStatementCurrent(calc, rates);
    result.notices << notices.lines();
    // A calculation that differs from its file says so.
    calc.setModified(!result.notRestored.isEmpty() || !parsed.replaced.isEmpty());
    return result;
}

QString OpenResult::message() const
{
    if (!opened)
        return error;
    return RestoreResult{notRestored, notices}.message();
}

OpenResult open(const QString& path, Calculation& calc, const interest::RateTable& rates, Messages& /*gathered*/)
{
    OpenResult result;
    const ReadResult read = document::read(path);
    if (!read.ok) {
        result.error = read.error;
        return result;
    }
    result.opened = true;
    RestoreResult restored = restore(read.document, calc, rates);
    result.notRestored = std::move(restored.notRestored);
    result.notices = std::move(restored.notices);
    return result;
}

} // namespace document
