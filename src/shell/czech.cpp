/*
 * Converts between doubles, dates and the Czech texts shown or typed. Formatting goes through
 * roundDecimal, which splits a double into decimal digit strings. formatFixed joins those with
 * optional no-break-space grouping and a decimal comma, and formatAmount, formatSum and
 * formatCourtAmount are fixed settings of it. Reading goes through readNumber, tryParseInteger and
 * tryParseDate, which return nothing for text that does not convert. The to* forms turn that into
 * a ConversionError carrying a *Message text, while the *Or forms and numberOrZero supply a
 * fallback value instead.
 */
#include "shell/czech.h"

#include <QRegularExpression>
#include <cmath>

namespace cz {

ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString ConversionError::message() const
{
    // what() holds the UTF-8 bytes made by toStdString in the constructor, so fromStdString gives
    // back the Czech text unchanged.
    return QString::fromStdString(what());
}

namespace {

const QChar kNoBreakSpace(0x00A0);

// A rounded value as separate digit strings, so that the formatter can add the sign, grouping and
// separator without touching the digits.
struct Decimal {
    bool negative = false;
    QString integerDigits;  // at least "0"
    QString fractionDigits; // exactly the requested count
};

// Rounds |value| to `decimals` places, halves away from zero, working on the
// 15-significant-digit decimal form so that 58,435 (stored as 58,4349999…)
// rounds as the user reads it.
Decimal roundDecimal(double value, int decimals)
{
    Decimal d;
    // NaN, infinities and zero all show as an unsigned zero with the requested decimals, e.g.
    // "0,00".
    if (!std::isfinite(value) || value == 0.0) {
        d.integerDigits = QStringLiteral("0");
        d.fractionDigits = QString(decimals, QLatin1Char('0'));
        return d;
    }
    d.negative = value < 0;
    // Fourteen decimals in exponent form give exactly 15 significant digits, where the stored
    // error of a typed decimal disappears: 58.435 gives "5.84350000000000e+01", so digits is
    // "584350000000000" and exponent is 1.
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();
    // value = 0.digits × 10^(exponent + 1)
    int pointPos = exponent + 1; // digits before the decimal point
    // A value below 0.1 gets zeros in front so that the digit string starts at the decimal point:
    // 0.004 has exponent -3 and pointPos -2, so digits become "00400000000000000" and pointPos
    // becomes 0.
    if (pointPos < 0) {
        digits.prepend(QString(-pointPos, QLatin1Char('0')));
        pointPos = 0;
    }
    // keep counts the digits that survive, and the digit after them decides the rounding. For
    // 58.435 with two decimals, keep is 4 and the digit '5' rounds "5843" up to "5844", which
    // splits as "58" and "44".
    const int keep = pointPos + decimals;
    // Padding makes digits.at(keep) exist even when more decimals are asked for than the 15 digits
    // supply.
    while (digits.size() < keep + 1)
        digits.append(QLatin1Char('0'));
    bool roundUp = digits.at(keep) >= QLatin1Char('5');
    QString kept = digits.left(keep);
    if (roundUp) {
        int i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        // Here the carry ran through all nines, so the number gains a digit: 9.995 gives kept
        // "999", then "000", then "1000" with pointPos 2, which becomes "10,00".
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            ++pointPos;
        }
    }
    d.integerDigits = kept.left(pointPos);
    d.fractionDigits = kept.mid(pointPos);
    // strip leading zeros of the integer part
    int nz = 0;
    // The loop stops one short of the end, so a lone "0" is kept.
    while (nz < d.integerDigits.size() - 1 && d.integerDigits[nz] == QLatin1Char('0'))
        ++nz;
    d.integerDigits = d.integerDigits.mid(nz);
    if (d.integerDigits.isEmpty())
        d.integerDigits = QStringLiteral("0");
    // Compiled once: every amount shown passes here.
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    const bool allZero = !d.integerDigits.contains(nonZeroDigit) && !d.fractionDigits.contains(nonZeroDigit);
    // A negative value that rounds to zero, like -0.004, shows as "0,00" and not "-0,00".
    if (allZero)
        d.negative = false;
    return d;
}

// Puts a no-break space before each position whose remaining digit count is a multiple of three:
// "1234567" gives "1 234 567", and three digits or fewer get no space.
QString groupThousands(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(kNoBreakSpace);
        out.append(digits[i]);
    }
    return out;
}

// Besides the ordinary and no-break space, U+202F (the narrow no-break space) counts, so grouped
// numbers pasted from elsewhere still read.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == kNoBreakSpace || c == QChar(0x202F);
}

// The text between surrounding blanks (ordinary, no-break and any white space).
void trimBlanks(const QString& text, qsizetype& begin, qsizetype& end)
{
    begin = 0;
    end = text.size();
    // For an all-blank text begin ends equal to end, which every reader treats as empty.
    while (begin < end && (text[begin].isSpace() || isBlank(text[begin])))
        ++begin;
    while (end > begin && (text[end - 1].isSpace() || isBlank(text[end - 1])))
        --end;
}

} // namespace

QString formatFixed(double value, int decimals, bool grouping)
{
    const Decimal d = roundDecimal(value, decimals);
    // The sign comes from roundDecimal, so it is absent whenever the rounded digits are all zero.
    QString s = d.negative ? QStringLiteral("-") : QString();
    s += grouping ? groupThousands(d.integerDigits) : d.integerDigits;
    if (decimals > 0)
        s += QLatin1Char(',') + d.fractionDigits;
    return s;
}

QString formatAmount(double value)
{
    return formatFixed(value, 2, true);
}

QString formatCourtDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    const QChar gap(0x00A0);
    return QString::number(date.day()) + QLatin1Char('.') + gap + QString::number(date.month()) + QLatin1Char('.') + gap
           + QString::number(date.year());
}

QString formatCourtAmount(double value)
{
    QString text = formatAmount(value);
    // Only a whole-crown result loses its haléře: 25000 gives "25 000,00" and then "25 000", while
    // 25000.5 keeps "25 000,50".
    if (text.endsWith(QLatin1String(",00")))
        text.chop(3);
    return text;
}

QString formatSum(double value)
{
    return formatFixed(value, 2, false);
}

QString formatGeneral(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // %.15g, then the regional decimal separator
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // keep the exponent form as the platform's general format does ("1E-5")
        QString mant = s.left(s.indexOf(QLatin1Char('e')));
        int exp = s.mid(s.indexOf(QLatin1Char('e')) + 1).toInt();
        mant.replace(QLatin1Char('.'), QLatin1Char(','));
        // The exponent carries a sign only when negative and always has at least two digits:
        // "1e-05" becomes "1E-05" and "1e+20" becomes "1E20".
        return mant + QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : QString())
               + QString::number(std::abs(exp)).rightJustified(2, QLatin1Char('0'));
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

QString formatDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Qt's dd and MM pad to two digits, so 1.2.2010 gives "01.02.2010".
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString weekdayName(int dayOfWeek)
{
    static const char* const names[] = {"pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota", "neděle"};
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return QString::fromUtf8(names[dayOfWeek - 1]);
}

QString weekdayName(const QDate& date)
{
    return date.isValid() ? weekdayName(date.dayOfWeek()) : QString();
}

NumberReading readNumber(const QString& text)
{
    NumberReading reading;
    qsizetype begin = 0;
    qsizetype end = 0;
    trimBlanks(text, begin, end);
    // Empty or blank text returns the default reading: no value and NotANumber.
    if (begin == end)
        return reading;

    // One pass: sign, digit groups separated by single blanks, one decimal
    // comma with digits on at least one side. Only ASCII digits count, so no
    // other script's digits or full-width forms slip through.
    QByteArray plain; // the number in the C locale's form, for the conversion
    plain.reserve(end - begin);
    qsizetype i = begin;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        if (text[i] == QLatin1Char('-'))
            plain.append('-');
        ++i;
    }
    const auto isAsciiDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    bool comma = false;
    int digits = 0;
    int wholeDigits = 0;
    // Blanks are checked only against their neighbours, not against group sizes, so "12 3" reads
    // as 123. "1  2", "1 ,5" and a blank after the comma are refused, and a second comma or any
    // other character also ends the reading as NotANumber.
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            ++digits;
            // A whole part's leading zeros do not count against the range.
            if (!comma && (wholeDigits > 0 || c != QLatin1Char('0')))
                ++wholeDigits;
            plain.append(char(c.unicode()));
        } else if (isBlank(c)) {
            // only between two digits of the whole part
            if (comma || i == begin || !isAsciiDigit(text[i - 1]) || i + 1 >= end || !isAsciiDigit(text[i + 1]))
                return reading;
        } else if (c == QLatin1Char(',') && !comma) {
            comma = true;
            plain.append('.');
        } else {
            return reading;
        }
    }
    if (digits == 0)
        return reading; // a sign or a comma alone
    // Counting whole digits first refuses a long number as OutOfRange before any conversion.
    // Leading zeros are not counted, so "00001" still reads.
    if (wholeDigits > 13) {
        reading.fault = NumberFault::OutOfRange;
        return reading;
    }
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return reading;
    if (std::fabs(v) > kLargestNumber) { // 9 999 999 999 999,995 lies past the limit
        reading.fault = NumberFault::OutOfRange;
        return reading;
    }
    reading.value = v == 0.0 ? 0.0 : v; // no negative zero
    reading.fault = NumberFault::None;
    return reading;
}

QString formatPrintDate(const QDate& date)
{
    static const char* const months[] = {"led", "úno", "bře", "dub", "kvě", "čvn",
                                         "čvc", "srp", "zář", "říj", "lis", "pro"};
    if (!date.isValid())
        return QString();
    // The day is padded to two digits, so 5 January 2026 gives "05 led 2026".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(months[date.month() - 1]))
        .arg(date.year());
}

std::optional<double> tryParseNumber(const QString& text)
{
    // Drops the fault, so a number out of range and a text that is no number both give nullopt.
    return readNumber(text).value;
}

std::optional<long long> tryParseInteger(const QString& text)
{
    // An optional sign and ASCII digits, surrounding blanks ignored; a count
    // obeys the same range as every other number.
    qsizetype begin = 0;
    qsizetype end = 0;
    trimBlanks(text, begin, end);
    qsizetype i = begin;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == end)
        return std::nullopt;
    // The range check follows each digit, so v never exceeds thirteen digits before the next v *
    // 10 and cannot overflow long long. "10000000000000", with fourteen digits, is refused.
    long long v = 0;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        if (double(v) > kLargestNumber)
            return std::nullopt;
    }
    return negative ? -v : v;
}

std::optional<QDate> tryParseDate(const QString& text)
{
    // Only day, dot, month, dot, year matches, with a one- or two-digit day and month and a two-
    // or four-digit year. A three-digit year or a missing second dot fails.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate d(year, month, day);
    // QDate rejects days that do not exist, such as 31.2.2010, and four-digit years outside the
    // typed span are refused here too.
    if (!d.isValid() || year < kFirstTypedYear || year > kLastTypedYear)
        return std::nullopt;
    return d;
}

QString wrongDateMessage()
{
    return QStringLiteral("Chybně zadané datum.");
}

QString notAFloatMessage(const QString& text)
{
    // A blank text gets a "missing" message instead of quoting nothing.
    if (text.trimmed().isEmpty())
        return QStringLiteral("Chybí číslo.");
    return QStringLiteral("„%1“ není číslo.").arg(text);
}

QString notAnIntegerMessage(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Chybí celé číslo.");
    return QStringLiteral("„%1“ není celé číslo.").arg(text);
}

QString notADateMessage(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Chybí datum.");
    return QStringLiteral("„%1“ není datum.").arg(text);
}

QString numberTooLargeMessage(const QString& text)
{
    return QStringLiteral("Číslo '%1' je příliš velké: program počítá přesně jen s čísly do 9 999 999 999 999,99.")
        .arg(text);
}

double toNumber(const QString& text)
{
    const NumberReading reading = readNumber(text);
    // reading.value is set only when fault is None, so the two throws below cover OutOfRange and
    // every other refusal.
    if (reading.value)
        return *reading.value;
    if (reading.fault == NumberFault::OutOfRange)
        throw ConversionError(numberTooLargeMessage(text));
    throw ConversionError(notAFloatMessage(text));
}

long long toInteger(const QString& text)
{
    // tryParseInteger reports no range fault, so a count that is too large gets the not-an-integer
    // message.
    if (auto v = tryParseInteger(text))
        return *v;
    throw ConversionError(notAnIntegerMessage(text));
}

QDate toDate(const QString& text)
{
    if (auto v = tryParseDate(text))
        return *v;
    throw ConversionError(notADateMessage(text));
}

double toNumberOr(const QString& text, double whenEmpty)
{
    // A non-blank text that does not convert still throws, exactly as in toNumber.
    return text.trimmed().isEmpty() ? whenEmpty : toNumber(text);
}

long long toIntegerOr(const QString& text, long long whenEmpty)
{
    return text.trimmed().isEmpty() ? whenEmpty : toInteger(text);
}

double numberOrZero(const QString& text)
{
    // Any refusal, including a number past kLargestNumber, counts as 0.
    return tryParseNumber(text).value_or(0.0);
}

} // namespace cz
