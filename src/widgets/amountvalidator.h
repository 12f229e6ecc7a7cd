#pragma once
// Keeps letters out of an amount input as they are typed. What it lets through
// is what cz::readNumber() reads (an optional sign, digits, blanks between
// digit groups, one decimal comma) together with every half-typed state on the
// way there ("-", ",", "1 0 00" while a digit is being moved), so that the
// page's own check, with its Czech message, still speaks for a half-typed or
// too large amount and the conversion error box is left for what nothing
// could have caught.

#include <QValidator>

class AmountValidator : public QValidator {
    Q_OBJECT
public:
    explicit AmountValidator(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
};
