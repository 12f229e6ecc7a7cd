/*
 * Turns the mark tokens of dated rows into Czech wording, decides which marks require a notice,
 * and builds that notice.
 */
#include "shell/lawmarks.h"

namespace lawmarks {

QString markText(const QString& mark)
{
    // A row with no mark reads "původní", and needsNotice leaves it without a notice.
    if (mark.isEmpty())
        return QString::fromUtf8("původní");
    if (mark == QLatin1String(kVerified))
        return QString::fromUtf8("ověřeno v textu předpisu");
    if (mark == QLatin1String(kSecondary))
        return QString::fromUtf8("z více odborných zdrojů");
    if (mark == QLatin1String(kUnverified))
        return QString::fromUtf8("neověřeno");
    return mark;
}

bool needsNotice(const QString& mark)
{
    return !mark.isEmpty() && mark != QLatin1String(kVerified);
}

QString unverifiedNote(const QString& what)
{
    QString text = QString::fromUtf8("Částka vychází z údaje, který nebyl ověřen v textu předpisu: ") + what;
    // The note always ends in one full stop: "sazba 3,75 %" gains one, while a text already ending
    // in "." gets none.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace lawmarks
