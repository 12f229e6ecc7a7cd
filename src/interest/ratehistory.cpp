#include "interest/ratehistory.h"

#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace interest {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kNothingChanged = QString::fromUtf8(" Sazby nebyly změněny.");

[[noreturn]] void refuse(const QString& source, const QString& text)
{
    throw RateUpdateError(source + QStringLiteral(": ") + text + kNothingChanged);
}

[[noreturn]] void refuseLine(const QString& source, int line, const QString& text)
{
    throw RateUpdateError(u8("%1, řádek %2: ").arg(source).arg(line) + text + kNothingChanged);
}

// A line as the message quotes it: short, so that a binary file does not
// fill the dialog.
QString quoted(const QString& line)
{
    QString shown = line.left(60);
    if (line.size() > 60)
        shown += QChar(0x2026);
    return QChar(0x201E) + shown + QChar(0x201C);
}

QString rateName(BankRate rate)
{
    return rate == BankRate::Repo ? u8("repo sazby") : u8("diskontní sazby");
}

bool looksLikeHtml(const QString& text)
{
    const QString start = text.left(2048).trimmed().toLower();
    return start.startsWith(QLatin1Char('<')) || start.contains(QLatin1String("<html"))
           || start.contains(QLatin1String("<!doctype"));
}

// An empty rate field is no rate (the repo rate before it existed); it
// differs from 0.
std::optional<double> rateOf(const QString& field)
{
    if (field.trimmed().isEmpty())
        return std::nullopt;
    return cz::numberOrZero(field);
}

bool sameRate(const QString& a, const QString& b)
{
    return rateOf(a) == rateOf(b);
}

QString inForce(const BankHistory& history, const QDate& day)
{
    QString text;
    for (const BankRecord& r : history.records) {
        if (r.from > day)
            break;
        text = r.text;
    }
    return text;
}

QStringList padded(const QStringList& fields)
{
    QStringList f = fields.mid(0, 4);
    while (f.size() < 4)
        f << QString();
    return f;
}

// A row as written: the mark field only where there is a mark.
QStringList written(QStringList fields)
{
    if (fields.size() > 3 && fields.at(3).isEmpty())
        fields = fields.mid(0, 3);
    return fields;
}

QString rowText(const QStringList& f)
{
    const QString repo = f.value(1).isEmpty() ? u8("–") : f.value(1);
    const QString discount = f.value(2).isEmpty() ? u8("–") : f.value(2);
    return u8("repo %1 %, diskontní %2 %").arg(repo, discount);
}

} // namespace

RateUpdateError::RateUpdateError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString RateUpdateError::message() const
{
    return QString::fromStdString(what());
}

QString bankHeader(BankRate rate)
{
    return rate == BankRate::Repo ? QStringLiteral("PLATNA_OD|CNB_REPO_SAZBA_V_%")
                                  : QStringLiteral("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%");
}

BankHistory parseBankHistory(const QByteArray& bytes, BankRate rate, const QString& source)
{
    if (bytes.size() > kMaxHistoryBytes)
        refuse(source, u8("soubor je větší než 1 MB; historie sazeb ČNB má jen několik kilobajtů."));
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    if (looksLikeHtml(text))
        refuse(source, u8("místo historie %1 přišla stránka HTML (například chybová stránka serveru nebo přihlášení "
                          "do sítě).")
                           .arg(rateName(rate)));
    if (decoder.hasError())
        refuse(source, u8("soubor není text v kódování UTF-8, jak ho ČNB vydává."));

    QStringList lines = codelist::splitLines(text);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        refuse(source, u8("soubor je prázdný."));

    const QString header = lines.first().trimmed();
    if (header != bankHeader(rate)) {
        const BankRate other = rate == BankRate::Repo ? BankRate::Discount : BankRate::Repo;
        if (header == bankHeader(other))
            refuseLine(source, 1,
                       u8("je to historie %1, očekává se historie %2.").arg(rateName(other), rateName(rate)));
        refuseLine(source, 1,
                   u8("hlavička %1 není hlavička historie %2 (%3).")
                       .arg(quoted(header), rateName(rate), quoted(bankHeader(rate))));
    }

    static const QRegularExpression record(QStringLiteral("^(\\d{8})\\|(-?\\d{1,6}(?:,\\d{1,6})?)$"));
    BankHistory history;
    history.rate = rate;
    QMap<QDate, int> lineOf;
    for (int i = 1; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines.at(i).trimmed();
        const QRegularExpressionMatch m = record.match(line);
        if (!m.hasMatch())
            refuseLine(
                source, lineNo,
                u8("%1 není záznam ve tvaru RRRRMMDD|sazba (například 20250509|3,50).").arg(quoted(lines.at(i))));
        const QDate date = QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            refuseLine(source, lineNo, u8("%1 není platné datum.").arg(quoted(m.captured(1))));
        const double value = cz::numberOrZero(m.captured(2));
        if (value < 0 || value > 100)
            refuseLine(source, lineNo, u8("sazba %1 % leží mimo rozsah 0 až 100 %.").arg(m.captured(2)));
        if (lineOf.contains(date))
            refuseLine(source, lineNo,
                       u8("den %1 je v souboru podruhé (poprvé na řádku %2).")
                           .arg(cz::formatDate(date))
                           .arg(lineOf.value(date)));
        if (!history.records.isEmpty() && date < history.records.last().from)
            refuseLine(source, lineNo,
                       u8("den %1 je dřívější než den %2 na řádku před ním; záznamy mají jít od "
                          "nejstaršího.")
                           .arg(cz::formatDate(date), cz::formatDate(history.records.last().from)));
        lineOf.insert(date, lineNo);
        history.records.append({date, m.captured(2), value});
    }
    if (history.records.isEmpty())
        refuse(source, u8("soubor neobsahuje žádný záznam."));
    return history;
}

QString bankMarkField(const QDate& fetched)
{
    return QStringLiteral("CNB ") + cz::formatDate(fetched);
}

bool isBankMarkField(const QString& field)
{
    return field.startsWith(QLatin1String("CNB "));
}

QString markFieldText(const QString& field)
{
    if (!isBankMarkField(field))
        return field;
    return u8("ČNB, staženo ") + field.mid(4);
}

QDate mergeStart()
{
    return QDate(1995, 1, 1);
}

RateMerge mergeBankHistories(const codelist::Rows& table, const BankHistory& repo, const BankHistory& discount,
                             const QDate& fetched)
{
    struct Row {
        QStringList fields;
        QDate date;
    };
    QList<Row> rows;
    QMap<QDate, int> rowOf; // the first row of each day
    for (int i = 0; i < table.size(); ++i) {
        const QStringList f = padded(table.at(i));
        const auto date = cz::tryParseDate(f.at(0));
        if (!date) {
            throw RateUpdateError(u8("Tabulka sazeb „2t.csv“, řádek %1: %2 není datum; tabulku nelze sloučit se "
                                     "sazbami ČNB. Sazby nebyly změněny.")
                                      .arg(i + 1)
                                      .arg(quoted(f.at(0))));
        }
        if (!rowOf.contains(*date))
            rowOf.insert(*date, int(rows.size()));
        rows.append({f, *date});
    }

    QSet<QDate> bankDays;
    for (const BankHistory* h : {&repo, &discount})
        for (const BankRecord& r : h->records)
            if (r.from >= mergeStart())
                bankDays.insert(r.from);

    RateMerge merge;
    const QString mark = bankMarkField(fetched);
    for (const QDate& day : bankDays) {
        const QString repoText = inForce(repo, day);
        const QString discountText = inForce(discount, day);
        const QStringList after{cz::formatDate(day), repoText, discountText, mark};
        const auto found = rowOf.constFind(day);
        if (found == rowOf.cend()) {
            merge.added.append({day, {}, after});
            rowOf.insert(day, int(rows.size()));
            rows.append({after, day});
            continue;
        }
        Row& row = rows[*found];
        if (!sameRate(row.fields.at(1), repoText) || !sameRate(row.fields.at(2), discountText)) {
            merge.changed.append({day, row.fields, after});
            row.fields = after;
        } else if (!isBankMarkField(row.fields.at(3))) {
            QStringList confirmed = row.fields;
            confirmed[3] = mark;
            merge.confirmed.append({day, row.fields, confirmed});
            row.fields = confirmed;
        }
    }
    for (const Row& r : rows)
        if (r.date >= mergeStart() && !bankDays.contains(r.date))
            merge.keptWithoutBank.append(r.date);

    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date > b.date; });
    for (const Row& r : rows)
        merge.rows.append(written(r.fields));

    auto newestFirst = [](const RateRowChange& a, const RateRowChange& b) { return a.date > b.date; };
    std::sort(merge.added.begin(), merge.added.end(), newestFirst);
    std::sort(merge.changed.begin(), merge.changed.end(), newestFirst);
    std::sort(merge.confirmed.begin(), merge.confirmed.end(), newestFirst);
    std::sort(merge.keptWithoutBank.begin(), merge.keptWithoutBank.end(), std::greater<QDate>());
    for (const QList<RateRowChange>* list : {&merge.added, &merge.changed})
        for (const RateRowChange& c : *list)
            if (!merge.firstAffected.isValid() || c.date < merge.firstAffected)
                merge.firstAffected = c.date;
    return merge;
}

QStringList describeMerge(const RateMerge& merge)
{
    QStringList lines;
    if (!merge.differs()) {
        lines << ratesCurrentMessage();
        return lines;
    }
    if (merge.firstAffected.isValid())
        lines << u8("První den, kterého se změna týká: %1").arg(cz::formatDate(merge.firstAffected));
    else
        lines << u8("Žádná sazba se nemění; řádky se jen označí jako potvrzené ČNB.");
    if (!merge.added.isEmpty()) {
        lines << QString() << u8("Nové řádky (%1):").arg(merge.added.size());
        for (const RateRowChange& c : merge.added)
            lines << QStringLiteral("  ") + cz::formatDate(c.date) + QStringLiteral("  ") + rowText(c.after);
    }
    if (!merge.changed.isEmpty()) {
        lines << QString() << u8("Změněné řádky (%1):").arg(merge.changed.size());
        for (const RateRowChange& c : merge.changed)
            lines << QStringLiteral("  ") + cz::formatDate(c.date) + QStringLiteral("  ") + rowText(c.before)
                         + u8(" → ") + rowText(c.after);
    }
    if (!merge.confirmed.isEmpty()) {
        lines << QString() << u8("Řádky potvrzené ČNB beze změny sazeb: %1").arg(merge.confirmed.size());
        for (const RateRowChange& c : merge.confirmed)
            if (!c.before.value(3).isEmpty())
                lines << QStringLiteral("  ") + cz::formatDate(c.date) + u8(" (dosud: ")
                             + lawmarks::markText(markFieldText(c.before.value(3))) + QStringLiteral(")");
    }
    if (!merge.keptWithoutBank.isEmpty()) {
        QStringList days;
        for (const QDate& d : merge.keptWithoutBank)
            days << cz::formatDate(d);
        lines << QString() << u8("Řádky, které soubory ČNB nemají, zůstávají: ") + days.join(QStringLiteral(", "));
    }
    return lines;
}

QString ratesCurrentMessage()
{
    return u8("Sazby jsou aktuální.");
}

} // namespace interest
