#pragma once
// Every conversion between numbers or dates and the texts a Czech user sees or
// types happens here, and nowhere else: the amount format "#,##0.00", the
// general number format, the sum format, "dd.MM.yyyy" dates and full weekday
// names. The readers accept what a Czech user types: a decimal comma, blanks
// between digit groups, "1.2.2010" as well as "01.02.2010".
//
// Two flavours of reader exist, as the program needs both:
//   - try*  return std::nullopt for a text that does not convert;
//   - to*   throw ConversionError carrying the message the user is shown.

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>

namespace cz {

// A text that was read as a number or a date and did not convert. what() and
// message() carry the user-facing text, e.g. "„abc“ není číslo.".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
    QString message() const;
};

// ---- formatting -----------------------------------------------------------

// "#,##0.00": groups of three separated by a no-break space, decimal comma,
// halves rounded away from zero on the value's 15-significant-digit decimal
// form (58,435 -> "58,44"; 642,785 -> "642,79"; -1234,5 -> "-1 234,50").
QString formatAmount(double value);

// The same with a chosen number of decimals (travel keeps four).
QString formatFixed(double value, int decimals, bool grouping);

// General number format: up to 15 significant digits, no grouping, no trailing
// zeros, decimal comma (1500, 1234,5, 7,05, 0,0025).
QString formatGeneral(double value);

// Sum-row format: two decimals, decimal comma, no grouping ("1234,50").
QString formatSum(double value);

// "dd.MM.yyyy"; an invalid date gives an empty text.
QString formatDate(const QDate& date);

// The date of a printed report, "dd mmm yyyy" with the abbreviated Czech
// month name: "13 pro 2026".
QString formatPrintDate(const QDate& date);

// The forms of a text for the court (the wording of a petition): the date
// "11. 1. 2025" (no leading zeros) and the amount "25 000" or "25 000,50"
// (grouped as formatAmount, the haléře only when the amount is not whole
// crowns). The spaces are no-break spaces, so that a pasted text never
// breaks a date or an amount at the end of a line.
QString formatCourtDate(const QDate& date);
QString formatCourtAmount(double value);

// Full Czech weekday name: "pondělí" … "neděle".
QString weekdayName(const QDate& date);
QString weekdayName(int dayOfWeek); // 1 = Monday … 7 = Sunday

// ---- reading --------------------------------------------------------------

// The largest magnitude a typed number may have: thirteen whole digits and two
// decimals. Amounts are shown and computed on their 15-significant-digit
// decimal form, so up to here every haléř stays exact; a larger amount is
// refused rather than rounded to whole crowns without a word.
inline constexpr double kLargestNumber = 9999999999999.99;

// Why a typed number was refused.
enum class NumberFault {
    None,
    NotANumber, // not the Czech number form at all (letters, "1.000,5", "NaN", "1e5" …)
    OutOfRange, // the Czech number form, but beyond kLargestNumber
};

struct NumberReading {
    std::optional<double> value; // set exactly when fault == None
    NumberFault fault = NumberFault::NotANumber;
};

// The one reader of every number a user types: an optional sign, digits with
// blanks (ordinary or no-break) between digit groups, at most one decimal
// comma. Surrounding blanks are ignored. Nothing else converts: no decimal
// point, no exponent, no "NaN" or "inf", and nothing beyond kLargestNumber.
NumberReading readNumber(const QString& text);
std::optional<double> tryParseNumber(const QString& text);

// Whole number, optional sign, surrounding blanks ignored.
std::optional<long long> tryParseInteger(const QString& text);

// The span of days a user may type. Computed dates (a deadline, an end of
// interest) may lie beyond it; a typed one may not.
inline constexpr int kFirstTypedYear = 1900;
inline constexpr int kLastTypedYear = 2099;

// "d.M.yyyy" with one- or two-digit day and month ("1.2.2010", "01.02.2010"),
// blanks after the dots allowed ("1. 2. 2010"), a two-digit year meaning
// 2000-2049 or 1950-1999. Anything else, a day that does not exist, or a day
// outside 1.1.1900-31.12.2099 gives nullopt.
std::optional<QDate> tryParseDate(const QString& text);

// The pages' refusal of a typed date that does not convert.
QString wrongDateMessage(); // "Chybně zadané datum."

// Throwing forms: the message is the Czech conversion message, or for a
// number beyond kLargestNumber numberTooLargeMessage().
double toNumber(const QString& text);     // "„%s“ není číslo."
long long toInteger(const QString& text); // "„%s“ není celé číslo."

// The same for a field that may be left empty: `whenEmpty` for an empty or
// blank text, otherwise exactly toNumber() / toInteger().
double toNumberOr(const QString& text, double whenEmpty);
long long toIntegerOr(const QString& text, long long whenEmpty);
QDate toDate(const QString& text); // "„%s“ není datum."

// The conversion messages themselves, for callers that report without throwing.
QString notAFloatMessage(const QString& text);
QString notAnIntegerMessage(const QString& text);
QString notADateMessage(const QString& text);
QString numberTooLargeMessage(const QString& text);

// A number read the way the grids and tables do: blanks between groups ignored,
// a text that does not convert counts as 0.
double numberOrZero(const QString& text);

} // namespace cz
