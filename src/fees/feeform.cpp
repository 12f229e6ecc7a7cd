#include "fees/feeform.h"

#include "shell/calculation.h"
#include "shell/czech.h"

namespace fees {

double numberOr(const QString& text, double fallback)
{
    return cz::toNumberOr(text, fallback);
}

qint64 wholeNumberOr(const QString& text, qint64 fallback)
{
    return cz::toIntegerOr(text, fallback);
}

std::optional<double> openAddWithCorrection(bool addEnabled, const QString& correction, double maxCorrection,
                                            const QString& date, Calculation& calc, Messages& messages,
                                            AddResult& result)
{
    if (!addEnabled) {
        result.disabled = true;
        return std::nullopt;
    }
    calc.setModified();
    const double percent = numberOr(correction, 100);
    if (percent > maxCorrection) {
        messages.warning(QStringLiteral("Nesprávná hodnota korekce."));
        return std::nullopt;
    }
    if (!pageadd::required(date, "Nebylo zadáno datum.", messages))
        return std::nullopt;
    return percent;
}

std::optional<QDate> readActDate(QString& text, Messages& messages, AddResult& result)
{
    const auto date = pageadd::readDate(text, messages);
    if (!date)
        result.focusDate = true;
    return date;
}

int addRowWithVat(CalcGrid& grid, const QString& date, const QString& description, double amount, double vat,
                  const QString& note)
{
    return grid.addRow({
        date,
        description,
        cz::formatAmount(amount),
        cz::formatAmount(vat),
        cz::formatAmount(amount + vat),
        note,
    });
}

} // namespace fees
