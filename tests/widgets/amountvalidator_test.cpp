#include "testsupport.h"
#include "widgets/amountvalidator.h"

#include <QLineEdit>
#include <QTest>

namespace {

using testsupport::u;

TEST(AmountValidator, LetsThroughTheCzechNumberFormAndItsBeginnings)
{
    const QString nbsp(QChar(0x00A0));
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        // what the page reads as a number
        {"", QValidator::Acceptable}, // the page asks for a missing amount
        {"  ", QValidator::Acceptable},
        {"0", QValidator::Acceptable},
        {"1234,50", QValidator::Acceptable},
        {"1 234,50", QValidator::Acceptable},
        {"1" + nbsp + "234" + nbsp + "567,5", QValidator::Acceptable},
        {"-58,435", QValidator::Acceptable},
        {"+7", QValidator::Acceptable},
        {"12,", QValidator::Acceptable},
        {",5", QValidator::Acceptable},
        {" 100 ", QValidator::Acceptable},
        {"9999999999999,99", QValidator::Acceptable},
        // on the way there
        {"-", QValidator::Intermediate},
        {"+", QValidator::Intermediate},
        {",", QValidator::Intermediate},
        {"-,", QValidator::Intermediate},
        {"1  000", QValidator::Intermediate}, // a digit taken out between blanks
        {"1 ,5", QValidator::Intermediate},
        {"- 5", QValidator::Intermediate},
        {"1,5 ", QValidator::Acceptable},
        {"1, 5", QValidator::Intermediate},
        // the number form beyond the range: the page explains its refusal
        {"99999999999999", QValidator::Intermediate},
        // never a number
        {"a", QValidator::Invalid},
        {"12a", QValidator::Invalid},
        {"1 000 Kč", QValidator::Invalid},
        {"1.5", QValidator::Invalid},
        {"1.000,50", QValidator::Invalid},
        {"1,2,3", QValidator::Invalid},
        {"1e5", QValidator::Invalid},
        {"--5", QValidator::Invalid},
        {"5-", QValidator::Invalid},
        {"NaN", QValidator::Invalid},
        {u("١٢"), QValidator::Invalid}, // another script's digits
    };
    AmountValidator validator;
    for (const auto& c : cases) {
        QString text = c.text;
        int pos = int(text.size());
        EXPECT_EQ(validator.validate(text, pos), c.state) << '"' << c.text.toStdString() << '"';
    }
}

TEST(AmountValidator, TypedLettersAreRefusedAndTheRestStays)
{
    QLineEdit edit;
    edit.setValidator(new AmountValidator(&edit));
    QTest::keyClicks(&edit, QStringLiteral("-1x2 3.4,5a6"));
    EXPECT_EQ(edit.text(), "-12 34,56");

    // A digit taken out of a grouped amount stays taken out.
    edit.setText(QStringLiteral("1 2 345"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1  345");
}

} // namespace
