#include "widgets/amountvalidator.h"

#include "shell/czech.h"

namespace {

// The number form, whether or not the number lies within the range.
bool hasNumberForm(const QString& text)
{
    return cz::readNumber(text).fault != cz::NumberFault::NotANumber;
}

} // namespace

AmountValidator::AmountValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State AmountValidator::validate(QString& input, int&) const
{
    // Empty is the page's matter: some amounts may be left out, others are
    // asked for by name.
    if (input.trimmed().isEmpty())
        return Acceptable;
    const cz::NumberReading reading = cz::readNumber(input);
    if (reading.value)
        return Acceptable;
    // Too large: let it stand, so that the page says why it refuses it.
    if (reading.fault == cz::NumberFault::OutOfRange)
        return Intermediate;
    // The blanks between groups may stand anywhere while the user edits (a
    // digit taken out of "1 0 00" leaves two blanks side by side); without
    // them the text must be a number or a number's beginning ("-", "-,").
    QString bare;
    bare.reserve(input.size());
    for (const QChar c : input) {
        if (!c.isSpace())
            bare.append(c);
    }
    if (hasNumberForm(bare) || hasNumberForm(bare + QLatin1Char('0')))
        return Intermediate;
    return Invalid;
}
