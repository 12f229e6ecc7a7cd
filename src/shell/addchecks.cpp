#include "shell/addchecks.h"

#include "shell/czech.h"
#include "shell/messages.h"

namespace pageadd {

bool required(const QString& text, const QString& message, Messages& messages)
{
    if (!text.isEmpty())
        return true;
    messages.warning(message);
    return false;
}

bool required(const QString& text, const char* utf8Message, Messages& messages)
{
    return required(text, QString::fromUtf8(utf8Message), messages);
}

std::optional<QDate> readDate(QString& field, Messages& messages)
{
    const std::optional<QDate> date = cz::tryParseDate(field);
    if (!date)
        refuseDate(field, messages);
    return date;
}

void refuseDate(QString& field, Messages& messages)
{
    messages.warning(cz::wrongDateMessage());
    field.clear();
}

} // namespace pageadd
